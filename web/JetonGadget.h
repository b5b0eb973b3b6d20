#pragma once
// The gadget user token: a user's ident as the parameter of a gadget
// download URL, enciphered under a key drawn at random once per run, so that
// a token is worth nothing after a restart. The gadget page hands it out;
// the gadget handlers read it back. Any thread: the key is made once, by
// the first to ask.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TChiffreurAES128;

// The key of the gadget user tokens: 16 letters and digits drawn from the
// cryptographic generator on first use, its AES-128 key the MD5 digest of
// their UTF-8 bytes. The finaliser, run at program end, frees the cipher
// and wipes the key text; a later use draws a new key.
class TCleJetonGadget : public TClasseFinalisable {
  MK_CLASSE(TCleJetonGadget);

 public:
  static TChiffreurAES128& Chiffreur();
  static void Finaliser();
};

namespace JetonGadget {

// The ident as 16 zero-padded decimal digits, enciphered as one AES block
// (ECB, no padding), in 32 upper-case hexadecimal characters.
Chaine ChiffrerIdentPourUrl(uint32_t AIdent);
// The reverse. A token that is not 32 characters long raises "Erreur de
// déchiffrement"; digits that are not hexadecimal, or a clear text that is
// not a number (a token of another run), raise EConvertError.
uint32_t DechiffrerIdentDeUrl(ChaineVue AJeton);

}  // namespace JetonGadget
