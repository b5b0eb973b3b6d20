#include "http/TraitementRequeteHttpAvecReponsePrechargee.h"

#include <gtest/gtest.h>

#include <string>

#include "http/AiguilleurHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/FluxRessource.h"
#include "shell/tests/ProgrammeEssai.h"

namespace TraitementRequeteHttpAvecReponsePrechargeeTest {

namespace {

// A preloaded handler whose text the test gives.
class TReponsePrechargeeEssai : public TTraitementRequeteHttpAvecReponsePrechargee {
 public:
  explicit TReponsePrechargeeEssai(Chaine ATexte) { FReponse = std::move(ATexte); }
};

// Runs the handler with an answer flag that would make the server answer
// 404 unless the handler sets hgWillSendMySelf.
class TDrapeauAuDepartEssai : public TTraitementRequeteHttp {
 public:
  explicit TDrapeauAuDepartEssai(TTraitementRequeteHttp* ATraitement) : FTraitement(ATraitement) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    AFlag = hg404;
    FTraitement->ComposerReponse(AConnexion, AFlag, AReponse);
  }

 private:
  std::unique_ptr<TTraitementRequeteHttp> FTraitement;
};

std::string HexaPrechargee(const std::string& AOctets) {
  static const char* const kChiffres = "0123456789ABCDEF";
  std::string hexa;
  for (unsigned char c : AOctets) {
    hexa += kChiffres[c >> 4];
    hexa += kChiffres[c & 15];
  }
  return hexa;
}

}  // namespace

TEST(TraitementRequeteHttpAvecReponsePrechargee, LeTexteEtLeDrapeau) {
  ServeurTraitementsEssai serveur;
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(
      GRH_Get, u"/texte", new TDrapeauAuDepartEssai(new TReponsePrechargeeEssai(u"é <b>€</b>")));
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/vide",
                                               new TDrapeauAuDepartEssai(new TReponsePrechargeeEssai(Chaine())));
  const ReponseBruteEssai r = serveur.Echanger("GET /texte HTTP/1.1\r\n\r\n");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Entete("content-type"), "text/html; charset=UTF-8");
  EXPECT_EQ(HexaPrechargee(r.Corps), "C3A9203C623EE282AC3C2F623E");
  const ReponseBruteEssai vide = serveur.Echanger("GET /vide HTTP/1.1\r\n\r\n");
  EXPECT_EQ(vide.Statut, 200);
  EXPECT_EQ(vide.Entete("content-length"), "0");
  EXPECT_EQ(vide.Corps, "");
}

TEST(TraitementRequeteHttpAvecReponsePrechargee, TexteDeRessourceSelonSaMarque) {
  ProgrammeEssai programme;
  struct Cas {
    const char* nom;
    const char* ressource;
    std::string octets;
    Chaine texte;
  };
  const Cas cas[] = {
      {"UTF-8 avec marque", "AVECMARQUE", "\xEF\xBB\xBF\xC3\xA9 \xE2\x82\xAC\r\n", u"é €\r\n"},
      {"sans marque : Windows-1252", "SANSMARQUE", "\xE9 \x80\x9C\r\n", u"é €œ\r\n"},
      {"UTF-16 avec marque", "UTF16", std::string("\xFF\xFE\xE9\x00\xAC\x20", 6), u"é€"},
      {"vide", "VIDE", "", u""},
  };
  ServeurTraitementsEssai serveur;
  for (const Cas& c : cas) {
    programme.Ecrire(std::string("ressources/RCDATA/") + c.ressource, c.octets);
    auto* traitement = new TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(DepuisUtf8(c.ressource));
    EXPECT_EQ(traitement->Reponse(), c.texte) << c.nom;
    serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/" + DepuisUtf8(c.ressource),
                                                 new TDrapeauAuDepartEssai(traitement));
    const ReponseBruteEssai r = serveur.Echanger(std::string("GET /") + c.ressource + " HTTP/1.1\r\n\r\n");
    EXPECT_EQ(r.Statut, 200) << c.nom;
    EXPECT_EQ(r.Corps, VersUtf8(c.texte)) << c.nom;
  }
}

TEST(TraitementRequeteHttpAvecReponsePrechargee, RessourceAbsente) {
  ProgrammeEssai programme;
  EXPECT_THROW(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(u"ABSENTE"), EResNotFound);
  EXPECT_THROW(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(u"../ABSENTE"), EResNotFound);
}

}  // namespace TraitementRequeteHttpAvecReponsePrechargeeTest
