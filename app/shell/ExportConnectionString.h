// The connection strings of the database exports to a server reached by provider name (SQL Server
// and DB2), which the login screen's export dialog and the administration's export dialog both build:
// attribute by attribute, each value that holds ";", "{" or "}" brace-quoted (with "}" doubled), so
// that a typed value cannot add an attribute of its own.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// The targets of the exports, numbered as the login screen's export menu numbers them.
namespace ExportTarget {
constexpr int32_t sqlServer = 1;
constexpr int32_t mariaDb = 2;
constexpr int32_t db2 = 3;
constexpr int32_t sqlite = 4;
} // namespace ExportTarget

// One attribute: the key, "=", the value (quoted as above) and ";".
kelString ConnectionAttribute(const kelString& key, const kelString& value);

// SQL Server: Provider, Data Source, Initial Catalog, then Integrated Security=SSPI with Windows
// authentication or User id and Password; DB2: Provider, Hostname, Database, Protocol=TCPIP, Port, Uid
// and Pwd. Without withPassword the password attribute is left out (what may be kept or shown). Other
// targets have none: the empty text.
kelString BuildExportConnectionString(int32_t target, const kelString& provider, const kelString& host,
                                      const kelString& database, const kelString& port, const kelString& user,
                                      const kelString& password, int32_t windowsAuthentication, bool withPassword);
