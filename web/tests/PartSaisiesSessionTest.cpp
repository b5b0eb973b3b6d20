#include "web/PartSaisiesSession.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "link/DictionnaireFlux.h"
#include "link/ResultatsSaisieHttp.h"
#include "platform/DocumentXml.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"

namespace PartSaisiesSessionTest {

namespace {

constexpr TypeLimitesPartSaisies kSansLimite{1000000, int64_t{1} << 40};

IPtr<IResultat> Succes() {
  return IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TSuccesSaisieHttp(u"Saisie enregistrée")));
}

// The answer a response object writes for a poll.
std::string Reponse(const IPtr<ITraitementReponseSaisie>& ATraitement) {
  const TDocumentXml document = TDocumentXml::Creer();
  const TNoeudXml racine = document.CreerElement(u"R");
  document.SetElementDocument(racine);
  ATraitement->EcrireReponse(racine);
  return VersUtf8(racine.Xml());
}

}  // namespace

// Inputs of the sizes given, one after the other, none leaving the ring:
// "O" admitted, "X" refused. A share with nothing waiting takes any size.
TEST(PartSaisiesSession, AdmissionSelonNombreEtOctets) {
  const struct {
    const char* Cas;
    TypeLimitesPartSaisies Limites;
    std::vector<int64_t> Tailles;
    const char* Attendu;
  } cas[] = {
      {"nombre", {3, 1000}, {10, 10, 10, 10, 10}, "OOOXX"},
      {"octets", {8, 100}, {60, 40, 1, 0}, "OOXO"},
      {"seule au-delà du budget", {8, 100}, {500, 1}, "OX"},
      {"une seule", {1, 100}, {1, 1}, "OX"},
  };
  for (const auto& c : cas) {
    TPartSaisiesSession part(c.Limites, kSansLimite);
    std::vector<IPtr<ITraitementReponseSaisie>> retenues;
    std::string obtenu;
    int64_t octets = 0;
    for (const int64_t taille : c.Tailles) {
      IPtr<ITraitementReponseSaisie> reponse = part.Reserver(taille);
      obtenu += reponse ? "O" : "X";
      if (reponse) {
        octets += taille;
        retenues.push_back(std::move(reponse));
      }
    }
    EXPECT_EQ(obtenu, c.Attendu) << c.Cas;
    EXPECT_EQ(part.NombreEnAttente(), retenues.size()) << c.Cas;
    EXPECT_EQ(part.OctetsEnAttente(), octets) << c.Cas;
  }
}

// The charge goes back once: when the ring hands the result over (the
// input left it), or when the response object goes without (a write the
// ring refused); the response object answers the poll as any other.
TEST(PartSaisiesSession, DechargeeParLeResultatOuLaFin) {
  TPartSaisiesSession part({2, 1000}, kSansLimite);
  IPtr<ITraitementReponseSaisie> premiere = part.Reserver(100);
  IPtr<ITraitementReponseSaisie> seconde = part.Reserver(200);
  ASSERT_TRUE(premiere && seconde);
  EXPECT_FALSE(part.Reserver(1));
  premiere->SetResultatSaisie(Succes());
  EXPECT_EQ(part.NombreEnAttente(), 1u);
  EXPECT_EQ(part.OctetsEnAttente(), 200);
  // Given twice, freed afterwards: discharged once only.
  premiere->SetResultatSaisie(Succes());
  EXPECT_EQ(Reponse(premiere), "<R><MessageSucces/></R>");
  premiere.reset();
  EXPECT_EQ(part.NombreEnAttente(), 1u);
  seconde.reset();
  EXPECT_EQ(part.NombreEnAttente(), 0u);
  EXPECT_EQ(part.OctetsEnAttente(), 0);
  EXPECT_TRUE(part.Reserver(1));
}

// A user's sessions share his own bound: his second session is refused when
// his inputs together hold it, another user is not; before the user is
// known a session counts for itself alone.
TEST(PartSaisiesSession, PartDeLUtilisateurSurSesSessions) {
  const uint32_t kEleve = 4, kProfesseur = 3;
  TPartSaisiesSession a({8, 1000}, {3, 1000}), b({8, 1000}, {3, 1000}), autre({8, 1000}, {3, 1000});
  std::vector<IPtr<ITraitementReponseSaisie>> retenues;
  retenues.push_back(a.Reserver(1));
  a.DefinirUtilisateur(kEleve, 7);
  b.DefinirUtilisateur(kEleve, 7);
  autre.DefinirUtilisateur(kProfesseur, 7);
  retenues.push_back(a.Reserver(1));
  retenues.push_back(a.Reserver(1));
  retenues.push_back(b.Reserver(1));
  for (const auto& r : retenues) ASSERT_TRUE(r);
  EXPECT_EQ(TPartSaisiesSession::NombreEnAttenteUtilisateur(kEleve, 7), 3u);
  EXPECT_FALSE(b.Reserver(1));
  EXPECT_FALSE(a.Reserver(1));
  IPtr<ITraitementReponseSaisie> professeur = autre.Reserver(1);
  EXPECT_TRUE(professeur);
  retenues[1]->SetResultatSaisie(Succes());
  IPtr<ITraitementReponseSaisie> encore = b.Reserver(1);
  EXPECT_TRUE(encore);
  EXPECT_EQ(b.NombreEnAttente(), 2u);
  retenues.clear();
  encore.reset();
  EXPECT_EQ(TPartSaisiesSession::NombreEnAttenteUtilisateur(kEleve, 7), 0u);
  EXPECT_EQ(TPartSaisiesSession::NombreEnAttenteUtilisateur(kProfesseur, 7), 1u);
}

// Through the ring: the input written with the share's response object
// stays charged while it waits and while it is executed, is discharged when
// the input thread removes it, and its result is still collected once by
// the poll. A write the ring refuses gives its charge back at once. The
// charge outlives its session while the input waits.
TEST(PartSaisiesSession, AuRythmeDeLAnneau) {
  THttpBufferSaisieClientLeger anneau;
  auto part = std::make_unique<TPartSaisiesSession>(TypeLimitesPartSaisies{2, 1000}, kSansLimite);
  uint32_t id = 0;
  ASSERT_EQ(anneau.EcrireRequeteSaisie(2, u"<S/>", u"a", id, part->Reserver(8)), RER_OK);
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  ASSERT_TRUE(anneau.LireRequete(parametres, flux));
  EXPECT_EQ(part->NombreEnAttente(), 1u);
  anneau.SupprimerRequete(Succes());
  EXPECT_EQ(part->NombreEnAttente(), 0u);
  uint32_t position = 0;
  bool enCours = false;
  IPtr<ITraitementReponseSaisie> reponse;
  EXPECT_FALSE(anneau.UneRequeteSaisiesEstEnAttente(id, position, enCours, reponse));
  ASSERT_TRUE(reponse);
  EXPECT_EQ(Reponse(reponse), "<R><MessageSucces/></R>");

  anneau.Arreter();
  uint32_t refusee = 55;
  EXPECT_EQ(anneau.EcrireRequeteSaisie(2, u"<S/>", u"b", refusee, part->Reserver(8)), RER_BufferArrete);
  EXPECT_EQ(refusee, 55u);
  EXPECT_EQ(part->NombreEnAttente(), 0u);

  anneau.Activer();
  ASSERT_EQ(anneau.EcrireRequeteSaisie(2, u"<S/>", u"c", id, part->Reserver(8)), RER_OK);
  part.reset();
  ASSERT_TRUE(anneau.LireRequete(parametres, flux));
  anneau.SupprimerRequete(Succes());
  EXPECT_TRUE(anneau.GetEstVide());
}

// The guard names the share of its thread for its life, nested guards
// giving the outer one back; another thread sees none.
TEST(PartSaisiesSession, GardeDuFil) {
  TPartSaisiesSession exterieure, interieure;
  EXPECT_EQ(TPartSaisiesSession::Courante(), nullptr);
  {
    TGardePartSaisies garde(&exterieure);
    EXPECT_EQ(TPartSaisiesSession::Courante(), &exterieure);
    {
      TGardePartSaisies imbriquee(&interieure);
      EXPECT_EQ(TPartSaisiesSession::Courante(), &interieure);
    }
    EXPECT_EQ(TPartSaisiesSession::Courante(), &exterieure);
    TPartSaisiesSession* vue = &exterieure;
    std::thread([&vue] { vue = TPartSaisiesSession::Courante(); }).join();
    EXPECT_EQ(vue, nullptr);
  }
  EXPECT_EQ(TPartSaisiesSession::Courante(), nullptr);
}

// The main thread charges while the input thread discharges: every charge
// comes back.
TEST(PartSaisiesSession, ChargeEtDechargeSurDeuxFils) {
  TPartSaisiesSession part(kSansLimite, kSansLimite);
  part.DefinirUtilisateur(4, 9);
  constexpr int kSaisies = 20000;
  std::vector<IPtr<ITraitementReponseSaisie>> reponses(kSaisies);
  for (int i = 0; i < kSaisies; ++i) reponses[i] = part.Reserver(3);
  std::thread dechargeur([&] {
    for (auto& r : reponses) r->SetResultatSaisie(Succes());
  });
  for (int i = 0; i < 1000; ++i) part.Reserver(1).reset();
  dechargeur.join();
  EXPECT_EQ(part.NombreEnAttente(), 0u);
  EXPECT_EQ(part.OctetsEnAttente(), 0);
  EXPECT_EQ(TPartSaisiesSession::NombreEnAttenteUtilisateur(4, 9), 0u);
}

}  // namespace PartSaisiesSessionTest
