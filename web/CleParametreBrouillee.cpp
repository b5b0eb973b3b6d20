#include "web/CleParametreBrouillee.h"

#include <vector>

#include "foundation/Cryptage.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "web/NoeudsParametres.h"

namespace CleParametreBrouillee {

namespace {

constexpr char16_t kElementCle[] = u"CLE";
// The scrambled field: the 4-byte prefix, then the key.
constexpr int32_t cTaillePrefixe = 4;

}  // namespace

bool Lire(IPersistanceParametresApplicatif& APersistance, const Chaine& AGroupe, uint8_t* AOctets,
          int32_t ATaille) {
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!APersistance.LireNoeud(AGroupe, groupe, version, recupere)) return false;
  Chaine hexa;
  if (!NoeudsParametres::LireTexte(groupe, kElementCle, hexa)) return false;
  std::vector<uint8_t> champ(static_cast<size_t>(cTaillePrefixe + ATaille));
  if (!Cryptage::TryHexaEnBinaire(hexa, champ.data(), static_cast<int32_t>(champ.size()))) return false;
  Cryptage::DecrypterChamp(champ.data(), static_cast<int32_t>(champ.size()), AOctets, false, ATaille);
  return true;
}

bool Ecrire(IPersistanceParametresApplicatif& APersistance, const Chaine& AGroupe, int32_t AVersion,
            const uint8_t* AOctets, int32_t ATaille) {
  std::vector<uint8_t> champ(static_cast<size_t>(cTaillePrefixe + ATaille));
  Cryptage::CrypterChamp(AOctets, ATaille, champ.data(), false, static_cast<int32_t>(champ.size()));
  IDOMElement groupe;
  APersistance.NoeudAEcrire(AGroupe, AVersion, groupe, true);
  NoeudsParametres::Ecrire(groupe, kElementCle,
                           Cryptage::BinaireEnHexa(champ.data(), static_cast<int32_t>(champ.size())));
  return APersistance.Enregistrer();
}

}  // namespace CleParametreBrouillee
