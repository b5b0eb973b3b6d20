#pragma once
// The one-file form of a language module, in which the update address
// serves it: every resource of the module folder (<TYPE>/<NAME>) with its
// bytes, in a fixed order, so that a folder always packs to the same bytes
// and its MD5 can be compared with the one the server publishes. The layout
// and the checks are written down in format-module-langue.md.
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

// A language module (folder or pack) that cannot be read as one.
MK_EXCEPTION(EModuleLangueIncorrect, Exception);

namespace PaquetModuleLangue {

// The pack of the module folder: each sub-folder is a resource type, each
// regular file in it a resource; anything else is not part of the module.
// Raises EModuleLangueIncorrect for a type or name the pack cannot carry,
// EFOpenError/EReadError when a file cannot be read.
std::vector<uint8_t> Empaqueter(const Chaine& ADossier);
// Checks the whole pack first, then writes its resources into ADossier,
// which must not exist, as a folder and files readable by the program's own
// user only. Raises EModuleLangueIncorrect for a malformed pack (nothing is
// written then) or when the folder cannot be written (what was written is
// removed).
void Depaqueter(const std::vector<uint8_t>& APaquet, const Chaine& ADossier);

// Replaces the module folder AModule by the pack's content once the pack's
// MD5 is ADigestPublie (hexadecimal, compared without case): the pack is
// unpacked beside the module, then swapped in whole, so that the module is
// never half replaced. False, and the module untouched, when the digest
// differs or the swap fails. Raises EModuleLangueIncorrect as Depaqueter does
// (the module is then untouched too).
bool InstallerPaquet(const std::vector<uint8_t>& APaquet, const Chaine& ADigestPublie, const Chaine& AModule);

}  // namespace PaquetModuleLangue
