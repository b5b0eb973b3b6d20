#pragma once
// Texts kept as length-prefixed single-byte strings by the oldest stored
// formats: a length byte, then that many characters of code page 1252. The
// short-string units of each capacity store them through this unit.
#include <cstdint>
#include <string_view>

#include "platform/Texte.h"

namespace ChainePrefixee {

// The text of AChainePrefixee (its length byte first). Fewer characters than
// the length byte announces, or no length byte at all, raise "Chaîne préfixée
// incomplète : %0:d caractères annoncés, %1:d présents": a damaged record must
// not be read past its end.
Chaine EnChaine(std::string_view AChainePrefixee);

// Stores the text of AChainePrefixee into the wide short string of capacity N
// at AContenu, cut to N characters; unchanged when the string raises.
void VersChaineCourte(void* AContenu, std::string_view AChainePrefixee, int32_t N);

}  // namespace ChainePrefixee
