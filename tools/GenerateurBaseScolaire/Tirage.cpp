#include "tools/GenerateurBaseScolaire/Tirage.h"

#include <algorithm>
#include <cstring>

#include "base/BaseXiVlm.h"
#include "foundation/Cryptage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"

namespace GenerateurBaseScolaire {

namespace {

const char16_t* const kNoms[] = {
    u"Martin",   u"Bernard",  u"Thomas",  u"Petit",    u"Robert",   u"Richard",  u"Durand",   u"Dubois",
    u"Moreau",   u"Laurent",  u"Simon",   u"Michel",   u"Lefèvre",  u"Leroy",    u"Roux",     u"David",
    u"Bertrand", u"Morel",    u"Fournier", u"Girard",  u"Bonnet",   u"Dupont",   u"Lambert",  u"Fontaine",
    u"Rousseau", u"Vincent",  u"Muller",  u"Lefebvre", u"Faure",    u"André",    u"Mercier",  u"Blanc",
    u"Guérin",   u"Boyer",    u"Garnier", u"Chevalier", u"François", u"Legrand", u"Gauthier", u"Garcia",
    u"Perrin",   u"Robin",    u"Clément", u"Morin",    u"Nicolas",  u"Henry",    u"Roussel",  u"Mathieu",
    u"Gautier",  u"Masson",   u"Marchand", u"Duval",   u"Denis",    u"Dumont",   u"Marie",    u"Lemaire",
    u"Noël",     u"Meyer",    u"Dufour",  u"Meunier",  u"Brun",     u"Blanchard", u"Giraud",  u"Joly",
    u"Rivière",  u"Lucas",    u"Brunet",  u"Gaillard", u"Barbier",  u"Arnaud",   u"Martinez", u"Gérard",
    u"Roche",    u"Renard",   u"Schmitt", u"Roy",      u"Leroux",   u"Colin",    u"Vidal",    u"Caron",
};
const char16_t* const kPrenomsFilles[] = {
    u"Emma",  u"Jade",   u"Louise", u"Alice",  u"Chloé",   u"Lina",    u"Léa",    u"Rose",  u"Anna",   u"Mila",
    u"Inès",  u"Ambre",  u"Julia",  u"Mia",    u"Léna",    u"Manon",   u"Juliette", u"Lou", u"Zoé",    u"Camille",
    u"Agathe", u"Jeanne", u"Lucie", u"Sarah",  u"Romane",  u"Eva",     u"Nina",   u"Clara", u"Margaux", u"Anaïs",
};
const char16_t* const kPrenomsGarcons[] = {
    u"Gabriel", u"Léo",    u"Raphaël", u"Arthur", u"Louis",  u"Lucas",   u"Adam",   u"Jules", u"Hugo",  u"Maël",
    u"Liam",    u"Noah",   u"Paul",    u"Ethan",  u"Tiago",  u"Sacha",   u"Gabin",  u"Nathan", u"Mohamed", u"Aaron",
    u"Tom",     u"Éden",   u"Théo",    u"Noé",    u"Victor", u"Martin",  u"Axel",   u"Timéo", u"Mathis", u"Baptiste",
};

}  // namespace

TGUID TTirage::Guid() {
  TGUID guid;
  guid.D1 = FGenerateur();
  guid.D2 = static_cast<uint16_t>(FGenerateur());
  // Version 4 and the variant bits, as the program's own identifiers.
  guid.D3 = static_cast<uint16_t>((FGenerateur() & 0x0FFF) | 0x4000);
  for (uint8_t& octet : guid.D4) octet = static_cast<uint8_t>(FGenerateur());
  guid.D4[0] = static_cast<uint8_t>((guid.D4[0] & 0x3F) | 0x80);
  return guid;
}

void TTirage::TirerNom(bool AFeminin, Chaine& ANom, Chaine& APrenom) {
  ANom = AnsiUpperCase(Parmi(kNoms));
  APrenom = TirerPrenom(AFeminin);
}

Chaine TTirage::TirerPrenom(bool AFeminin) { return AFeminin ? Parmi(kPrenomsFilles) : Parmi(kPrenomsGarcons); }

void Brouiller(TTirage& ATirage, ChaineVue ATexte, uint8_t* AChamp, int32_t ATailleChamp) {
  std::memset(AChamp, 0, static_cast<size_t>(ATailleChamp));
  const uint32_t prefixe = ATirage.Mot();
  for (int i = 0; i < 4; ++i) AChamp[i] = static_cast<uint8_t>(prefixe >> (8 * i));
  const size_t n = std::min(ATexte.size(), static_cast<size_t>((ATailleChamp - 4) / 2));
  for (size_t i = 0; i < n; ++i) {
    AChamp[4 + 2 * i] = static_cast<uint8_t>(ATexte[i] & 0xFF);
    AChamp[5 + 2 * i] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  Cryptage::Crypter(AChamp, ATailleChamp, 4, false);
}

uint32_t CreerAuthentifiant(TBaseXiVlm& ABase, TTirage& ATirage, TypeGenreAuthentifiant AGenre,
                            TypeGenreConnexion AConnexion, const Chaine& ALogin, TDateTime AModification) {
  TypeAuthentifiant authentifiant;
  ABase.XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = AConnexion;
  Brouiller(ATirage, ALogin, authentifiant.Login.FValeurCryptee, sizeof authentifiant.Login.FValeurCryptee);
  const Chaine motDePasse = UIntToStr(10000000 + ATirage.Entier(90000000));
  Brouiller(ATirage, motDePasse, authentifiant.MotDePasse.FValeurCryptee,
            sizeof authentifiant.MotDePasse.FValeurCryptee);
  authentifiant.DateModifMDP = AModification;
  return ABase.XiAuthentifiant()->Creer(authentifiant);
}

// Letters only, upper case, no accents: the base of a login.
Chaine LoginDe(const Chaine& APrenom, const Chaine& ANom) {
  Chaine login;
  for (char16_t c : APrenom.substr(0, 1) + ANom) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if ((c >= u'A' && c <= u'Z')) login += c;
  }
  return login;
}

}  // namespace GenerateurBaseScolaire
