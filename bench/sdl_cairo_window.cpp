// The start-up benchmark's yardstick: a trivial SDL2 + Cairo program that opens a window of the
// given size on SDL's in-memory display, paints it once with Cairo, shows it and ends.
#include <SDL.h>
#include <cairo.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1024;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Corvanta", 0, 0, width, height, 0);
    SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (screen == nullptr) return 1;
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(screen->pixels), CAIRO_FORMAT_RGB24, screen->w, screen->h, screen->pitch);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_paint(cr);
    cairo_rectangle(cr, 20.5, 20.5, width - 41, height - 41);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(pixels);
    SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
