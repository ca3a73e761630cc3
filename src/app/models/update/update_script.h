#pragma once

namespace ondavel {

// The patch that an update carries for the code of the running client, run when a new manifest's `codeModules`
// names it, inside the installation: it resets every controller (the running update still ends, and shows the login
// screen), puts the shipped windows back under their names, gives links to the system's browser again, gives edit
// boxes without a background of their own the standard field, drops the shared atlas so that it loads anew, and
// removes a downloaded logo so that the packaged one shows again. Built-in code needs no reloading of its modules.
void runUpdateScript();

}  // namespace ondavel
