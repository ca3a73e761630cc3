#pragma once

namespace ondavel {

class Catalogue;

// This client's game-server protocol: its descriptor files, every message table and every error table. Built on
// first use; a duplicate id, name or error code is a ProgramError.
const Catalogue& catalogue();

}  // namespace ondavel
