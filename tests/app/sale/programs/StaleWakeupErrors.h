// SDL 2.26 wakes its event wait by sending an event to one of its windows over a second X connection.
// When that window goes (a closed popup menu or dialog) before the server has read the send, the server
// answers BadWindow, and Xlib's default handler ends the program. The test programs drop exactly that
// error, so that their tests see the screen under test rather than the window layer's race. Kept apart
// from the program's sources: Xlib's names clash with the platform layer's.
#pragma once

// Installs the filter over whatever handler is in place; every other error goes on to it.
void DropStaleWakeupErrors();
