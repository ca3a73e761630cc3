#pragma once

#include <cstddef>
#include <cstdint>

namespace ondavel::test {

// Reads `bytes` as the update server's version manifest and as a patch bundle's description, and checks what a
// manifest that was taken promises: its paths stay in the storage folder, its sizes are sizes and add up, and it
// reads back from its own text as it was. Then checks signatures over the same bytes: a key, a signature and a
// message cut from them verify or not without harm, and a true signature of them verifies. Aborts on a broken
// promise; a crash or a sanitizer report is the other kind of finding.
void runManifestCase(const uint8_t* bytes, std::size_t size);

}  // namespace ondavel::test
