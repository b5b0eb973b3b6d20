#pragma once
// The resources of a Windows program (PE32 or PE32+), changed in memory
// without the Windows resource-update calls: the program's resource tree is
// read whole, one RCDATA resource of the neutral language is replaced or
// added, and the resource section is written again (directory tables, names,
// data entries, data), with the section's sizes, the image size, the
// resource data directory, the file offsets of what follows the section and
// the checksum made to agree. Layout and checks: format-programme-pe.md.
//
// The bytes come from a file of the installation, but are read as if they
// came from anyone: every offset is checked against the bytes before it is
// followed, and a tree that loops or runs too deep is refused.
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

// "Le programme ne peut pas être modifié : <raison>".
MK_EXCEPTION(EProgrammePEIncorrect, Exception);

// AProgramme with its RCDATA resource ANom (compared without regard to the
// case of ASCII letters; a new one is stored in capitals) of language 0
// holding ADonnees. A program without resources gains a resource section
// when its headers have room for it. Raises EProgrammePEIncorrect.
std::vector<uint8_t> RemplacerRessourceRCDataPE(const std::vector<uint8_t>& AProgramme, ChaineVue ANom,
                                                const std::vector<uint8_t>& ADonnees);
