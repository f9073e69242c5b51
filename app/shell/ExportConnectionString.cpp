#include "app/shell/ExportConnectionString.h"

kelString ConnectionAttribute(const kelString& key, const kelString& value) {
    const bool quoted = value.contains(kelString(u";"), true) || value.contains(kelString(u"{"), true) ||
                        value.contains(kelString(u"}"), true);
    kelString text = value;
    if (quoted) {
        text.replaceAll(kelString(u"}"), kelString(u"}}"));
        text = kelString(u"{") + text + u"}";
    }
    return key + u"=" + text + u";";
}

kelString BuildExportConnectionString(int32_t target, const kelString& provider, const kelString& host,
                                      const kelString& database, const kelString& port, const kelString& user,
                                      const kelString& password, int32_t windowsAuth, bool withPassword) {
    kelString text;
    if (target == ExportTarget::db2) {
        text = ConnectionAttribute(u"Provider", provider) + ConnectionAttribute(u"Hostname", host) +
               ConnectionAttribute(u"Database", database) + u"Protocol=TCPIP;" + ConnectionAttribute(u"Port", port) +
               ConnectionAttribute(u"Uid", user);
        if (withPassword) text.append(ConnectionAttribute(u"Pwd", password));
    } else if (target == ExportTarget::sqlServer) {
        text = ConnectionAttribute(u"Provider", provider) + ConnectionAttribute(u"Data Source", host) +
               ConnectionAttribute(u"Initial Catalog", database);
        if (windowsAuth) {
            text.append(u"Integrated Security=SSPI;");
        } else {
            text.append(ConnectionAttribute(u"User id", user));
            if (withPassword) text.append(ConnectionAttribute(u"Password", password));
        }
    }
    return text;
}
