#pragma once
// The plain web pages and endpoints beside the game's API: the password-reset form that the
// recovery mail links to.
#include <httplib.h>

#include "server/storage.h"

namespace TangramServer {

void InstallWeb(httplib::Server& server, Storage& storage);

}  // namespace TangramServer
