// The users-base manager: opening without a file, the lock handler's
// messages, the users-base stream whole and partial, the merge that keeps
// the live numbers, and the initial rows of this product.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/NetBase.h"
#include "datacore/NetFichier.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionnairesArticlesInitiauxUTI.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/tests/AidesReseau.h"
#include "platform/Flux.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace GestionBaseUtilisateursTest {

IPtr<TGestionBaseUtilisateurs> NouveauGestionnaire(const Chaine& AFichier = Chaine()) {
  IPtr<TGestionBaseUtilisateurs> gestion(new TGestionBaseUtilisateurs(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), AFichier));
  gestion->Instancier();
  return gestion;
}

using AidesReseau::Login;

uint32_t CreerUtilisateur(TBaseXiUtilisateurs* ABase, const char16_t* ALogin, TypeGenreUtilisateur AGenre) {
  TypeUtilisateur u{};
  ABase->Utilisateurs()->InitialiserArticle(u);
  u.NomUtilisateur = ALogin;
  u.LoginUtilisateur.SetLogin(ALogin);
  u.GenreUtilisateur = AGenre;
  return ABase->Utilisateurs()->Creer(u);
}

uint32_t CreerProfil(TBaseXiUtilisateurs* ABase, const char16_t* ANom, const char16_t* APort = u"49500") {
  TypeProfilServeur p{};
  ABase->ProfilsServeur()->InitialiserArticle(p);
  p.Nom = ANom;
  p.PortTcpEcoute = APort;
  p.HeureActivation = 2.25;
  return ABase->ProfilsServeur()->Creer(p);
}

std::vector<uint8_t> Flux(TGestionBaseUtilisateurs* AGestion, bool APartiel) {
  TBytesStream flux;
  AGestion->EcrireDansFlux(&flux, APartiel);
  return flux.Bytes();
}

class GestionBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerCommandesModification();
  }
  AidesReseau::TJournauxReseauInscrits FJournaux;
};

TEST_F(GestionBaseUtilisateurs, OuvrirSansNomDeFichier) {
  IPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire();
  EXPECT_EQ(gestion->GetNomFichier(), u"");
  EXPECT_FALSE(gestion->Ouvrir(false));
  EXPECT_FALSE(gestion->Ouvrir(true));
  EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
  EXPECT_TRUE(gestion->EnregistrerSiModifiable());
  EXPECT_EQ(gestion->GetFluxFichier(), nullptr);
  gestion->Liberer();
  EXPECT_EQ(gestion->GetBaseUtilisateurs(), nullptr);
  EXPECT_EQ(gestion->GetNetBaseUtilisateurs(), nullptr);
  gestion->Liberer();
}

TEST_F(GestionBaseUtilisateurs, MessagesDuGestionnaireDeVerrouillage) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "mk_i26_verrou";
  std::filesystem::create_directories(dossier);
  const std::filesystem::path lectureSeule = dossier / "Profils.profils";
  { std::ofstream(lectureSeule) << "x"; }
  std::filesystem::permissions(lectureSeule, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  const std::filesystem::path ecrivable = dossier / "Autre.profils";
  { std::ofstream(ecrivable) << "x"; }

  IPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire();
  TNetBaseUtilisateurs* base = gestion->GetNetBaseUtilisateurs();
  TNetFichier* fichier = base->GetFichier(0);
  ASSERT_NE(fichier, nullptr);
  IPtr<IGestionResultatVerrouillageFichier> gestionnaire(new TGestionnaireResultatVerrouillageFichierUTI());
  struct Cas {
    std::filesystem::path Chemin;
    TypeModeOuvertureFichier Suivant;
    const char* Message;  // empty: nothing raised
  };
  const Cas cas[] = {
      {lectureSeule, GOF_LectureSeule, ""},
      {lectureSeule, GOF_Aucun, "Le fichier Profils.profils est en lecture seule."},
      {ecrivable, GOF_Aucun, "Le fichier Autre.profils est en cours d'utilisation."},
      {dossier / "Absent.profils", GOF_Aucun,
       "Vous ne possédez pas les droits permettant d'écrire le fichier Absent.profils"},
  };
  for (const Cas& c : cas) {
    IPtr<IResultat> erreur;
    fichier->SetNomFichier(DepuisUtf8(c.Chemin.string()), false, erreur);
    std::string message;
    try {
      gestionnaire->Traiter(base, GOF_LectureEcritureExclusive, c.Suivant, {fichier});
    } catch (const EExceptionVerrouillageFichier& e) {
      message = VersUtf8(const_cast<EExceptionVerrouillageFichier&>(e).GetResultat()->GetMessage());
    }
    EXPECT_EQ(message, c.Message) << c.Chemin;
  }
  std::filesystem::permissions(lectureSeule, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(dossier);
}

TEST_F(GestionBaseUtilisateurs, FluxPartielSansProfilsEtFluxComplet) {
  IPtr<TGestionBaseUtilisateurs> source = NouveauGestionnaire();
  TBaseXiUtilisateurs* base = source->GetBaseUtilisateurs();
  CreerUtilisateur(base, u"SPR", GU_SuperUtilisateur);
  CreerUtilisateur(base, u"DUPONT", GU_Standard);
  CreerProfil(base, u"MonoProfil");

  // Partial: no profile row; the copy keeps its own single profile and the
  // state block of one profile matches it.
  IPtr<TGestionBaseUtilisateurs> copie = NouveauGestionnaire();
  TBytesStream partiel(Flux(source.get(), true));
  copie->LireDepuisFlux(&partiel, true);
  TBaseXiUtilisateurs* lue = copie->GetBaseUtilisateurs();
  EXPECT_NE(lue->Utilisateurs()->GetNumeroDeLogin(Login(u"DUPONT")), 0u);
  ASSERT_EQ(lue->ProfilsServeur()->NbArticles(), 1u);
  TypeProfilServeur profil;
  lue->ProfilsServeur()->LireArticle(lue->ProfilsServeur()->GetNumeroProfilCourant(), profil);
  EXPECT_EQ(profil.PortTcpEcoute, u"49500");
  EXPECT_EQ(profil.Ident, lue->ProfilsServeur()->GetIdentDeNumero(lue->ProfilsServeur()->GetNumeroProfilCourant()));

  // Whole: the profile comes with its state (HeureActivation included).
  IPtr<TGestionBaseUtilisateurs> complete = NouveauGestionnaire();
  TBytesStream entier(Flux(source.get(), false));
  complete->LireDepuisFlux(&entier, true);
  TBaseXiUtilisateurs* lueEntiere = complete->GetBaseUtilisateurs();
  const uint32_t numero = lueEntiere->ProfilsServeur()->GetNumeroDIdent(1);
  ASSERT_NE(numero, 0u);
  lueEntiere->ProfilsServeur()->LireArticle(numero, profil);
  EXPECT_EQ(profil.Nom, u"MonoProfil");
  EXPECT_EQ(profil.HeureActivation, 2.25);

  // A partial stream with two profiles on the server side: the receiver's
  // count differs.
  CreerProfil(base, u"Second", u"49501");
  IPtr<TGestionBaseUtilisateurs> decale = NouveauGestionnaire();
  TBytesStream deux(Flux(source.get(), true));
  try {
    decale->LireDepuisFlux(&deux, true);
    ADD_FAILURE() << "décalage attendu";
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(VersUtf8(const_cast<EExceptionLectureStream&>(e).GetResultat()->GetMessage()),
              "décalage entre nombre d'articles");
  }
}

// The administrator the console and the login check is the users table's
// supervisor: after a users base read from the main server it must name the
// main server's "SPR", with its password.
TEST_F(GestionBaseUtilisateurs, LeSuperviseurDesigneEstCeluiDuServeurApresLecture) {
  IPtr<TGestionBaseUtilisateurs> source = NouveauGestionnaire();
  TBaseXiUtilisateurs* base = source->GetBaseUtilisateurs();
  CreerProfil(base, u"MonoProfil");
  TypeUtilisateur spr{};
  base->Utilisateurs()->InitialiserArticle(spr);
  spr.NomUtilisateur = u"Superviseur";
  spr.LoginUtilisateur.SetLogin(u"SPR");
  spr.GenreUtilisateur = GU_SuperUtilisateur;
  spr.MotDePasse.SetMotDePasse(u"SUPERVISEUR1");
  base->Utilisateurs()->Creer(spr);
  CreerUtilisateur(base, u"DUPONT", GU_Standard);

  for (const bool partiel : {false, true}) {
    IPtr<TGestionBaseUtilisateurs> copie = NouveauGestionnaire();
    TBytesStream flux(Flux(source.get(), partiel));
    copie->LireDepuisFlux(&flux, true);
    TXiUtilisateur* utilisateurs = copie->GetBaseUtilisateurs()->Utilisateurs();
    const uint32_t numero = utilisateurs->GetNumeroSuperviseur();
    ASSERT_NE(numero, 0u) << partiel;
    TypeUtilisateur lu{};
    ASSERT_TRUE(utilisateurs->TryLireArticle(numero, lu)) << partiel;
    EXPECT_EQ(lu.LoginUtilisateur.GetLogin(), u"SPR");
    EXPECT_EQ(lu.MotDePasse.GetMotDePasse(), u"SUPERVISEUR1") << partiel;
  }
}

TEST_F(GestionBaseUtilisateurs, FusionGardeLesNumerosEtSupprimeLesAbsents) {
  IPtr<TGestionBaseUtilisateurs> source = NouveauGestionnaire();
  TBaseXiUtilisateurs* base = source->GetBaseUtilisateurs();
  CreerProfil(base, u"MonoProfil");
  CreerUtilisateur(base, u"SPR", GU_SuperUtilisateur);
  CreerUtilisateur(base, u"INV", GU_Invite);
  const uint32_t dupont = CreerUtilisateur(base, u"DUPONT", GU_Standard);
  const uint32_t martin = CreerUtilisateur(base, u"MARTIN", GU_Standard);

  IPtr<TGestionBaseUtilisateurs> copie = NouveauGestionnaire();
  TBytesStream premier(Flux(source.get(), false));
  copie->LireDepuisFlux(&premier, true);
  TBaseXiUtilisateurs* lue = copie->GetBaseUtilisateurs();
  const uint32_t numeroMartin = lue->Utilisateurs()->GetNumeroDeLogin(Login(u"MARTIN"));
  ASSERT_NE(numeroMartin, 0u);
  ASSERT_NE(lue->Utilisateurs()->GetNumeroDeLogin(Login(u"DUPONT")), 0u);

  // On the server: DUPONT goes, MARTIN is renamed.
  base->Utilisateurs()->TXiCourant::Supprimer(dupont);
  TypeUtilisateur u;
  base->Utilisateurs()->LireArticle(martin, u);
  u.NomUtilisateur = u"Martin-Durand";
  base->Utilisateurs()->Modifier(martin, u);

  TBytesStream second(Flux(source.get(), false));
  copie->LireDepuisFlux(&second, false);
  EXPECT_EQ(copie->GetBaseUtilisateurs(), lue);
  EXPECT_EQ(lue->Utilisateurs()->GetNumeroDeLogin(Login(u"DUPONT")), 0u);
  EXPECT_EQ(lue->Utilisateurs()->GetNumeroDeLogin(Login(u"MARTIN")), numeroMartin);
  lue->Utilisateurs()->LireArticle(numeroMartin, u);
  EXPECT_EQ(u.NomUtilisateur, u"Martin-Durand");
  EXPECT_EQ(lue->ProfilsServeur()->NbArticles(), 1u);
}

namespace {

std::vector<uint8_t> LireOctets(const std::filesystem::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// A fresh folder of the test's own, removed with the object.
struct TDossierTemporaire {
  TDossierTemporaire() {
    char modele[] = "/tmp/gestion-uti-XXXXXX";
    if (mkdtemp(modele) != nullptr) Chemin = modele;
  }
  ~TDossierTemporaire() {
    std::error_code erreur;
    std::filesystem::remove_all(Chemin, erreur);
  }
  TDossierTemporaire(const TDossierTemporaire&) = delete;
  TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;
  std::filesystem::path Chemin;
};

// A manager over its own users-base file, created empty on disk.
IPtr<TGestionBaseUtilisateurs> GestionnaireSurFichier(const std::filesystem::path& AChemin) {
  IPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire();
  gestion->SetNomFichier(DepuisUtf8(AChemin.string()));
  EXPECT_TRUE(gestion->Ouvrir(false)) << AChemin;
  return gestion;
}

// Every row of the users tables, by table: its ident, and the names and
// settings of the users and profiles.
std::map<std::string, std::vector<std::string>> Lignes(TBaseXiUtilisateurs* ABase) {
  std::map<std::string, std::vector<std::string>> lignes;
  TXiUtilisateur* utilisateurs = ABase->Utilisateurs();
  for (const uint32_t numero : *utilisateurs) {
    TypeUtilisateur u{};
    utilisateurs->LireArticle(numero, u);
    lignes["Utilisateur"].push_back(std::to_string(utilisateurs->GetIdentDeNumero(numero)) + "|" +
                                   VersUtf8(u.NomUtilisateur) + "|" + VersUtf8(u.LoginUtilisateur.GetLogin()) + "|" +
                                   std::to_string(static_cast<int>(u.GenreUtilisateur)));
  }
  TXiProfilServeur* profils = ABase->ProfilsServeur();
  for (const uint32_t numero : *profils) {
    TypeProfilServeur p{};
    profils->LireArticle(numero, p);
    lignes["ProfilServeur"].push_back(std::to_string(profils->GetIdentDeNumero(numero)) + "|" + VersUtf8(p.Nom) +
                                     "|" + VersUtf8(p.PortTcpEcoute));
  }
  for (const uint32_t numero : *ABase->GroupesUtilisateurs())
    lignes["GroupeUtilisateurs"].push_back(std::to_string(ABase->GroupesUtilisateurs()->GetIdentDeNumero(numero)));
  for (const uint32_t numero : *ABase->AffectationsUtilisateurs())
    lignes["AffectationUtilisateur"].push_back(
        std::to_string(ABase->AffectationsUtilisateurs()->GetIdentDeNumero(numero)));
  for (auto& [table, texte] : lignes) std::sort(texte.begin(), texte.end());
  return lignes;
}

}  // namespace

// A save whose datum reports an error keeps the file and is a failure: the
// caller hears false and the journal says why.
TEST_F(GestionBaseUtilisateurs, EnregistrerSiModifiableEchoueQuandLaSauvegardeRenvoieUneErreur) {
  struct Cas {
    const char* Nom;
    uint32_t NumeroLiveEdu;  // a number no LiveEdu row has: its writer reports an error
    bool Reussite;
  };
  const Cas kCas[] = {{"sauvegarde saine", 0, true}, {"compte LiveEdu inexistant", 999, false}};
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.Nom);
    TDossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin.empty());
    const std::filesystem::path chemin = dossier.Chemin / "Utilisateurs.profils";
    IPtr<TGestionBaseUtilisateurs> gestion = GestionnaireSurFichier(chemin);
    const std::vector<uint8_t> avant = LireOctets(chemin);
    ASSERT_FALSE(avant.empty());
    TBaseXiUtilisateurs* base = gestion->GetBaseUtilisateurs();
    const uint32_t dupont = CreerUtilisateur(base, u"DUPONT", GU_Standard);
    // The table refuses such a reference on creation: the row is changed in
    // place, as a row brought by a copy whose account is gone would hold it.
    static_cast<TypeUtilisateur*>(const_cast<void*>(base->Utilisateurs()->RecordDeNumero(dupont)))->NumeroLiveEdu =
        c.NumeroLiveEdu;
    FJournaux.Journaux->Lignes.clear();

    EXPECT_EQ(gestion->EnregistrerSiModifiable(), c.Reussite);
    if (c.Reussite) {
      EXPECT_NE(LireOctets(chemin), avant);
      EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
    } else {
      EXPECT_EQ(LireOctets(chemin), avant);
      ASSERT_EQ(FJournaux.Journaux->Lignes.size(), 1u);
      EXPECT_NE(VersUtf8(FJournaux.Journaux->Lignes[0]).find("Erreur écriture base"), std::string::npos)
          << VersUtf8(FJournaux.Journaux->Lignes[0]);
    }
  }
}

// Putting another users file in place of the manager's own writes a copy of
// the users base: it reads back with every row of the other file.
TEST_F(GestionBaseUtilisateurs, RemplacerFichierGardeLesLignesDeLAutreFichier) {
  TDossierTemporaire dossier;
  ASSERT_FALSE(dossier.Chemin.empty());
  const std::filesystem::path autre = dossier.Chemin / "Autre.profils";
  std::map<std::string, std::vector<std::string>> lignesAutre;
  {
    IPtr<TGestionBaseUtilisateurs> source = GestionnaireSurFichier(autre);
    TBaseXiUtilisateurs* base = source->GetBaseUtilisateurs();
    CreerProfil(base, u"Premier", u"49502");
    CreerProfil(base, u"Second", u"49501");
    CreerUtilisateur(base, u"DUPONT", GU_Standard);
    CreerUtilisateur(base, u"MARTIN", GU_Standard);
    ASSERT_TRUE(source->EnregistrerSiModifiable());
    source->Liberer();
    IPtr<TGestionBaseUtilisateurs> lecteur = GestionnaireSurFichier(autre);
    lignesAutre = Lignes(lecteur->GetBaseUtilisateurs());
    lecteur->Liberer();
  }
  ASSERT_GE(lignesAutre["Utilisateur"].size(), 2u);
  ASSERT_GE(lignesAutre["ProfilServeur"].size(), 2u);

  const std::filesystem::path propre = dossier.Chemin / "Propre.profils";
  IPtr<TGestionBaseUtilisateurs> gestion = GestionnaireSurFichier(propre);
  EXPECT_TRUE(gestion->RemplacerFichier(DepuisUtf8(autre.string())));
  EXPECT_EQ(Lignes(gestion->GetBaseUtilisateurs()), lignesAutre);
  gestion->Liberer();

  // The file written holds them too, read by a manager of its own.
  IPtr<TGestionBaseUtilisateurs> relu = GestionnaireSurFichier(propre);
  EXPECT_EQ(Lignes(relu->GetBaseUtilisateurs()), lignesAutre);
}

TEST_F(GestionBaseUtilisateurs, ArticlesInitiauxDuProduit) {
  IPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire();
  TBaseXiUtilisateurs* base = gestion->GetBaseUtilisateurs();
  base->InitialiserArticlesInitiaux(nullptr, false);
  TXiUtilisateur* utilisateurs = base->Utilisateurs();
  for (const char16_t* login : {u"SPR", u"INV", u"CE", u"SU", u"CO", u"IF", u"CC"})
    EXPECT_NE(utilisateurs->GetNumeroDeLogin(Login(login)), 0u) << VersUtf8(login);
  EXPECT_NE(utilisateurs->GetNumeroSuperviseur(), 0u);
  EXPECT_TRUE(utilisateurs->EstProtege(utilisateurs->GetNumeroSuperviseur()));
  EXPECT_EQ(base->GroupesUtilisateurs()->NbArticles(), 7u);
  const uint32_t administration = base->GroupesUtilisateurs()->GetNumeroGroupeAdministration();
  ASSERT_NE(administration, 0u);
  TypeGroupeUtilisateurs groupe;
  base->GroupesUtilisateurs()->LireArticle(administration, groupe);
  EXPECT_EQ(groupe.Autorisations, GA_Admin);
  EXPECT_EQ(groupe.Droits, GestionnairesArticlesInitiauxUTI::TousLesDroits());
  EXPECT_EQ(base->ProfilsServeur()->NbArticles(), 1u);
  // Supervisor and guest in Administration, five product assignments.
  EXPECT_EQ(base->AffectationsUtilisateurs()->NbArticles(), 7u);
  // A second pass creates nothing more.
  base->InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(utilisateurs->NbArticles(), 7u);
  EXPECT_EQ(base->AffectationsUtilisateurs()->NbArticles(), 7u);
}

TEST(GestionnairesArticlesInitiauxUTI, DroitsDesGroupesDuProduit) {
  const auto droit = [](const std::vector<uint8_t>& ADroits, uint32_t ANumero) {
    return (ADroits[ANumero / 8] >> (ANumero % 8) & 1) != 0;
  };
  const std::vector<uint8_t> tous = GestionnairesArticlesInitiauxUTI::TousLesDroits();
  ASSERT_EQ(tous.size(), 32u);
  EXPECT_FALSE(droit(tous, 0));
  EXPECT_TRUE(droit(tous, 1));
  EXPECT_TRUE(droit(tous, 255));
  const std::vector<uint8_t> cpe = GestionnairesArticlesInitiauxUTI::DroitsGroupeProduit(u"CPE");
  for (uint32_t n : {2u, 3u, 4u, 8u, 9u, 22u, 24u, 29u, 41u, 81u}) EXPECT_FALSE(droit(cpe, n)) << n;
  EXPECT_TRUE(droit(cpe, 5));
  const std::vector<uint8_t> surveillants = GestionnairesArticlesInitiauxUTI::DroitsGroupeProduit(u"Surveillants");
  int nombre = 0;
  for (uint32_t n = 0; n < 256; ++n) nombre += droit(surveillants, n) ? 1 : 0;
  EXPECT_EQ(nombre, 3);
  EXPECT_TRUE(droit(surveillants, 31) && droit(surveillants, 85) && droit(surveillants, 86));
  EXPECT_EQ(GestionnairesArticlesInitiauxUTI::DroitsGroupeProduit(u"Autre"), tous);
}

}  // namespace GestionBaseUtilisateursTest
