#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "datacore/ExceptionsXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjRegistre.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Repertoire.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "tables/users/NetXiBaseUtilisateurs.h"
#include "tables/reference/tests/BaseUtilisateursEssai.h"

namespace NetBaseUtilisateursTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

const char16_t kIdentifiant[] = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}";

std::string Repete(const std::string& AMotif, int ANombre) {
  std::string texte;
  for (int i = 0; i < ANombre; ++i) texte += AMotif;
  return texte;
}

std::string Section(const std::string& ANom, const std::string& AClasse, const std::string& AContenu) {
  char taille[9];
  snprintf(taille, sizeof(taille), "%02X000000", static_cast<unsigned>(AContenu.size() / 2));
  return HexChaineUTI("DATA") + HexChaineUTI(ANom) + HexChaineUTI(AClasse) + taille + AContenu;
}

std::string Version(const TypeVersion& AVersion) {
  return VersUtf8(AVersion.NomApplication) + " " + VersUtf8(NumerosVersionEnChaine(AVersion, u".", 0));
}

class TGestionnaireEssai : public TObjetInterfacable, public IGestionnaireArticlesInitiaux {
 public:
  TGestionnaireEssai() : TObjetInterfacable(true) {}
  void PreparerArticlesInitiaux(bool) override {}
  void CreerArticlesInitiaux(bool) override {}
  void CompleterArticlesInitiaux(uint32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionnaireEssai, IGestionnaireArticlesInitiaux>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The users-base stream of a base identified by kIdentifiant whose five
// DATA sections hold the given contents (each its 8-byte header, then its
// articles): the file's size (32-bit), then the file.
std::string FluxBaseUtilisateurs(const std::string& ALiveEdu, const std::string& AProfils,
                                 const std::string& AUtilisateurs, const std::string& AGroupes,
                                 const std::string& AAffectations) {
  const std::string entete = "5501" "01" "01" "07" + HexUTI({'V', 'I', 'R', 'A', 'M', 'E', 'L'}) +
                             Repete("00", 248) + "03000000" "00000000" "01000000" "01000000";
  const std::string identifiant = VersUtf8(kIdentifiant);
  const std::string enteteBase =
      "05000000" "26" + HexUTI(std::vector<uint8_t>(identifiant.begin(), identifiant.end())) + "00";
  const std::string fichier = entete + enteteBase + HexChaineUTI("PARAM") + "00000000" +
                              Section("LiveEdu", "TNetLiveEduUTI", ALiveEdu) +
                              Section("ProfilServeur", "TNetProfilServeur", AProfils) +
                              Section("Utilisateur", "TNetUtilisateur", AUtilisateurs) +
                              Section("GroupeUtilisateurs", "TNetGroupeUtilisateurs", AGroupes) +
                              Section("AffectationUtilisateur", "TNetAffectationUtilisateur", AAffectations);
  char taille[9];
  snprintf(taille, sizeof(taille), "%08X", static_cast<unsigned>(fichier.size() / 2));
  const std::string tailleLE = std::string(taille + 6, 2) + std::string(taille + 4, 2) + std::string(taille + 2, 2) +
                               std::string(taille, 2);
  return tailleLE + fichier;
}

}  // namespace

TEST(NetBaseUtilisateurs, OctetsDUneBaseVide) {
  TContexteUTI c;
  c.Base->SetIdentifiant(kIdentifiant);
  const std::string vide = "0000000000000000";  // last ident 0, no article
  EXPECT_EQ(HexUTI(c.EcrireFlux()), FluxBaseUtilisateurs(vide, vide, vide, vide, vide));
}

// One article per table, each record at its fields' own widths: the
// Booleans and the LiveEdu state take one byte, with no gap after them.
TEST(NetBaseUtilisateurs, BaseCompacteLueEtReecrite) {
  const std::string liveEdu = "05000000" "01000000"                  // last ident 5, 1 article
                              "41725469" "05000000"                  // canary, Ident 5
                              "03000000" "614062"                    // Email "a@b"
                              + Repete("5A", 28) +                   // MotDePasse, 28 scrambled bytes
                              "00000000"                             // Guid ""
                              "06"                                   // Etat ELE_DemandeSuppression
                              "00000000";                            // Details ""
  const std::string profils = "03000000" "01000000"
                              "41725469" "03000000"                  // Ident 3
                              "01000000" "50"                        // Nom "P"
                              "05000000" "3439353030"                // PortTcpEcoute "49500"
                              "00000000" "00000000"                  // BaseAssociee, PosteHote ""
                              "7F000001"                             // AdresseHote 127.0.0.1
                              + Repete("00", 80) +                   // reserved
                              "01"                                   // Iconifier
                              "01";                                  // DemarrerEnService
  const std::string utilisateurs = "07000000" "01000000"
                                   "41725469" "07000000"             // Ident 7
                                   "04000000"                        // GenreUtilisateur GU_Standard
                                   "01000000" "55"                   // NomUtilisateur "U"
                                   "88000000" + Repete("31", 136) +  // LoginUtilisateurHexa "11...1"
                                   "38000000" + Repete("32", 56) +   // MotDePasseHexa "22...2"
                                   "00"                              // MDPModifiable
                                   "01"                              // AdminPotentiel
                                   "00000000" "00000000"             // Email, IdentifiantLDAP ""
                                   "05000000";                       // IdentLiveEdu 5
  const std::string groupes = "02000000" "01000000"
                              "41725469" "02000000"                  // Ident 2
                              "01000000" "47"                        // Nom "G"
                              "01000000"                             // Autorisations GA_Modif
                              "02000000" "0102"                      // Droits 01 02
                              "01"                                   // DeconnexionAuto
                              "84030000"                             // DelaiDeconnexion 900
                              "00000000";                            // IdentLiveEdu: none
  const std::string affectations = "09000000" "01000000"
                                   "41725469" "09000000"             // Ident 9
                                   "03000000" "07000000" "02000000"; // profile 3, user 7, group 2
  const std::string flux = FluxBaseUtilisateurs(liveEdu, profils, utilisateurs, groupes, affectations);

  TContexteUTI c;
  IPtr<IResultat> erreur;
  c.LireFlux(OctetsUTI(flux), erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  TypeLiveEdu compte;
  c.BaseXi->LiveEdu()->LireArticle(c.BaseXi->LiveEdu()->GetNumeroDIdent(5), compte);
  EXPECT_EQ(compte.Etat, ELE_DemandeSuppression);
  TypeProfilServeur profil;
  c.BaseXi->ProfilsServeur()->LireArticle(c.BaseXi->ProfilsServeur()->GetNumeroDIdent(3), profil);
  EXPECT_EQ(VersUtf8(profil.PortTcpEcoute), "49500");
  EXPECT_TRUE(profil.Iconifier);
  EXPECT_TRUE(profil.DemarrerEnService);
  TypeUtilisateur utilisateur;
  const uint32_t u = c.BaseXi->Utilisateurs()->GetNumeroDIdent(7);
  c.BaseXi->Utilisateurs()->LireArticle(u, utilisateur);
  EXPECT_FALSE(utilisateur.MDPModifiable);
  EXPECT_TRUE(utilisateur.AdminPotentiel);
  EXPECT_EQ(utilisateur.NumeroLiveEdu, c.BaseXi->LiveEdu()->GetNumeroDIdent(5));
  TypeGroupeUtilisateurs groupe;
  const uint32_t g = c.BaseXi->GroupesUtilisateurs()->GetNumeroDIdent(2);
  c.BaseXi->GroupesUtilisateurs()->LireArticle(g, groupe);
  EXPECT_EQ(groupe.Droits, (std::vector<uint8_t>{1, 2}));
  EXPECT_TRUE(groupe.DeconnexionAuto);
  EXPECT_EQ(groupe.DelaiDeconnexion, 900u);
  TypeAffectationUtilisateur affectation;
  c.BaseXi->AffectationsUtilisateurs()->LireArticle(c.BaseXi->AffectationsUtilisateurs()->GetNumeroDIdent(9),
                                                     affectation);
  EXPECT_EQ(affectation.NumeroUtilisateur, u);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, g);

  // Written again: the same bytes.
  c.Base->SetIdentifiant(kIdentifiant);
  EXPECT_EQ(HexUTI(c.EcrireFlux()), flux);
}

TEST(NetBaseUtilisateurs, BaseEcriteRelueEgale) {
  std::vector<uint8_t> flux;
  {
    TContexteUTI a;
    const uint32_t le = a.CreerLiveEdu(u"élève@x");
    const uint32_t u = a.CreerUtilisateur(u"Jean", u"JD", le);
    a.CreerUtilisateur(u"Anne", u"AN");
    const uint32_t g = a.CreerGroupe(u"G", GA_Modif, le);
    const uint32_t p = a.CreerProfil(u"P", u"49500");
    a.CreerAffectation(u, p, g);
    a.BaseXi->Utilisateurs()->TXiCourant::Supprimer(a.BaseXi->Utilisateurs()->GetNumeroDIdent(2));
    a.CreerUtilisateur(u"Paul", u"PL");
    flux = a.EcrireFlux();
  }
  TContexteUTI b;
  IPtr<IResultat> erreur;
  b.LireFlux(flux, erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  EXPECT_EQ(b.Utilisateurs(), "1:Jean 3:Paul");
  EXPECT_EQ(b.BaseXi->Utilisateurs()->DernierIdent(), 3u);
  TypeUtilisateur jean;
  b.BaseXi->Utilisateurs()->LireArticle(1, jean);
  EXPECT_EQ(VersUtf8(jean.LoginUtilisateur.GetLogin()), "JD");
  EXPECT_EQ(jean.NumeroLiveEdu, 1u);
  TypeLiveEdu compte;
  b.BaseXi->LiveEdu()->LireArticle(1, compte);
  EXPECT_EQ(VersUtf8(compte.Email), "élève@x");
  TypeAffectationUtilisateur affectation;
  b.BaseXi->AffectationsUtilisateurs()->LireArticle(1, affectation);
  EXPECT_EQ(affectation.NumeroUtilisateur, 1u);
  EXPECT_EQ(affectation.NumeroProfilServeur, 1u);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, 1u);
  EXPECT_TRUE(affectation.Synchronise);
  EXPECT_EQ(b.BaseXi->GroupesUtilisateurs()->NbArticles(), 1u);
  EXPECT_EQ(b.BaseXi->ProfilsServeur()->NbArticles(), 1u);
  // Written again, the same bytes.
  b.Base->SetIdentifiant(b.Base->GetIdentifiant());
  EXPECT_EQ(HexUTI(b.EcrireFlux()), HexUTI(flux));
}

TEST(NetBaseUtilisateurs, DonneesEnVersion300) {
  const TypeVersion v300 = CreerVersion({3, 0, 0, 9}, u"VIRAMEL");
  std::vector<uint8_t> flux;
  {
    TContexteUTI a(v300);
    EXPECT_NE(dynamic_cast<TNetUtilisateurAvant_3_0_1*>(a.Base->GetNetXiParNom(u"Utilisateur")), nullptr);
    EXPECT_NE(dynamic_cast<TNetGroupeUtilisateursAvant_3_0_1*>(a.Base->GetNetXiParNom(u"GroupeUtilisateurs")),
              nullptr);
    const uint32_t le = a.CreerLiveEdu(u"a@b");
    a.CreerUtilisateur(u"Jean", u"JD", le);
    a.CreerGroupe(u"G", GA_Admin, le);
    flux = a.EcrireFlux();
  }
  TContexteUTI b;
  IPtr<IResultat> erreur;
  b.LireFlux(flux, erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  EXPECT_EQ(b.Utilisateurs(), "1:Jean");
  TypeUtilisateur jean;
  b.BaseXi->Utilisateurs()->LireArticle(1, jean);
  EXPECT_EQ(jean.NumeroLiveEdu, 0u);
  TypeGroupeUtilisateurs groupe;
  b.BaseXi->GroupesUtilisateurs()->LireArticle(1, groupe);
  EXPECT_EQ(groupe.NumeroLiveEdu, 0u);
  EXPECT_EQ(b.BaseXi->LiveEdu()->NbArticles(), 1u);
}

TEST(NetBaseUtilisateurs, NomDeProduitDuFichier) {
  struct Cas {
    const char16_t* produit;
    bool accepte;
  };
  const Cas cas[] = {{u"VIRAMEL", true}, {u"viramel", true}, {u"AUTRE", false}};
  for (const Cas& cas1 : cas) {
    std::vector<uint8_t> flux;
    {
      TContexteUTI a;
      a.Base->DeclarerVersion(cas1.produit, 1);
      a.Base->SetVersionDonnees(a.Base->GetVersionProgramme(), true);
      a.CreerUtilisateur(u"Jean", u"JD");
      flux = a.EcrireFlux();
    }
    TContexteUTI b;
    IPtr<IResultat> erreur;
    if (cas1.accepte) {
      b.LireFlux(flux, erreur);
      EXPECT_EQ(b.Utilisateurs(), "1:Jean");
      continue;
    }
    try {
      b.LireFlux(flux, erreur);
      ADD_FAILURE() << "lu";
    } catch (EExceptionAbandonLecture& e) {
      EXPECT_NE(ArbreUTI(e.GetResultat()).find("Fichier profils avec mauvais nom de produit"), std::string::npos)
          << ArbreUTI(e.GetResultat());
    }
    EXPECT_EQ(b.BaseXi->Utilisateurs()->NbArticles(), 0u);
  }
}

TEST(NetBaseUtilisateurs, EtatDesProfils) {
  TContexteUTI a;
  a.BaseXi->ProfilsServeur()->SetDernierIdent(4);
  const uint32_t p1 = a.CreerProfil(u"P1", u"1");
  const uint32_t p2 = a.CreerProfil(u"P2", u"2");
  TypeProfilServeur profil;
  a.BaseXi->ProfilsServeur()->LireArticle(p1, profil);
  profil.Charge = true;
  profil.HeureActivation = 1.5;
  a.BaseXi->ProfilsServeur()->ModifierArticle(p1, profil);
  a.BaseXi->ProfilsServeur()->LireArticle(p2, profil);
  profil.EnService = true;
  a.BaseXi->ProfilsServeur()->ModifierArticle(p2, profil);

  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  a.Base->EcrireEtatProfils(&formatter);
  EXPECT_EQ(HexUTI(flux.Bytes()), "04030201" "02000000" "05000000" "01" "00" "000000000000F83F"
                                  "06000000" "00" "01" "0000000000000000");

  // Read into a base of the same profiles, states cleared; one entry of an
  // unknown ident is dropped.
  struct Cas {
    const char* octets;
    const char* message;
    bool charge1;
    bool enService2;
    double heure1;
  };
  const Cas cas[] = {
      {"04030201 02000000 05000000 0100 000000000000F83F 06000000 0001 0000000000000000", "", true, true, 1.5},
      {"04030201 02000000 63000000 0101 000000000000F83F 06000000 0001 0000000000000000", "", false, true, 0},
      {"04030201 03000000 05000000 0100 0000000000000000 06000000 0001 0000000000000000",
       "décalage entre nombre d'articles", false, false, 0},
      {"05030201 02000000", "décalage", false, false, 0},
  };
  for (const Cas& cas1 : cas) {
    TContexteUTI b;
    b.BaseXi->ProfilsServeur()->SetDernierIdent(4);
    b.CreerProfil(u"P1", u"1");
    b.CreerProfil(u"P2", u"2");
    TBytesStream lecture(OctetsUTI(cas1.octets));
    TBinaryFormatter lecteur(TEncoding::UTF8(), true, &lecture, false, nullptr);
    std::string message;
    try {
      b.Base->LireEtatProfils(&lecteur);
    } catch (const EExceptionLectureStream& e) {
      message = VersUtf8(e.Message());
    }
    EXPECT_EQ(message, cas1.message) << cas1.octets;
    TypeProfilServeur relu;
    b.BaseXi->ProfilsServeur()->LireArticle(1, relu);
    EXPECT_EQ(static_cast<bool>(relu.Charge), cas1.charge1) << cas1.octets;
    EXPECT_EQ(relu.HeureActivation, cas1.heure1) << cas1.octets;
    b.BaseXi->ProfilsServeur()->LireArticle(2, relu);
    EXPECT_EQ(static_cast<bool>(relu.EnService), cas1.enService2) << cas1.octets;
  }
}

TEST(NetBaseUtilisateurs, FluxAvecEtatDesProfils) {
  std::vector<uint8_t> flux;
  {
    TContexteUTI a;
    const uint32_t p = a.CreerProfil(u"P", u"49500");
    TypeProfilServeur profil;
    a.BaseXi->ProfilsServeur()->LireArticle(p, profil);
    profil.Charge = true;
    profil.EnService = true;
    a.BaseXi->ProfilsServeur()->ModifierArticle(p, profil);
    flux = a.EcrireFlux(true);
  }
  TContexteUTI b;
  IPtr<IResultat> erreur;
  b.LireFlux(flux, erreur, true);
  TypeProfilServeur relu;
  b.BaseXi->ProfilsServeur()->LireArticle(1, relu);
  EXPECT_TRUE(relu.Charge);
  EXPECT_TRUE(relu.EnService);
  EXPECT_TRUE(relu.Synchronise);
}

TEST(NetBaseUtilisateurs, VerificationDeLaVersionDuFichier) {
  TContexteUTI c;
  struct Cas {
    int32_t code;
    TypeVersion version;
    int32_t reponse;
    const char* erreur;
  };
  const Cas cas[] = {
      {1, CreerVersion({3, 0, 1, 1}), 1, ""},
      {1, CreerVersion({3, 0, 0}), 1, ""},
      {1, CreerVersion({3, 0, 2}), -1, "Lecture de base ultérieure impossible"},
      {-3, TypeVersion(), 1, ""},
      {-2, TypeVersion(), 1, ""},
      {-1, CreerVersion({9}), 1, ""},
  };
  for (const Cas& cas1 : cas) {
    IPtr<IResultat> erreur;
    EXPECT_EQ(c.Base->VerifierVersionFichier(cas1.code, erreur, cas1.version), cas1.reponse) << cas1.code;
    EXPECT_EQ(ArbreUTI(erreur), cas1.erreur) << cas1.code;
  }
}

TEST(NetBaseUtilisateurs, VersionDeclareeEtReprise) {
  TContexteUTI a;
  EXPECT_EQ(Version(a.Base->GetVersionProgramme()), "VIRAMEL 3.0.1.1");
  a.Base->DeclarerVersion(u"AUTRE", 7);
  EXPECT_EQ(Version(a.Base->GetVersionProgramme()), "AUTRE 3.0.1.7");
  TContexteUTI b;
  b.Base->ReprendreReglages(a.Base);
  EXPECT_EQ(Version(b.Base->GetVersionProgramme()), "AUTRE 3.0.1.7");
}

TEST(NetBaseUtilisateurs, RecensementDesTablesEtDesGestionnaires) {
  TContexteUTI c;
  const IPtr<TGestionnaireEssai> profils(new TGestionnaireEssai());
  const IPtr<TGestionnaireEssai> groupes(new TGestionnaireEssai());
  c.Base->SetGestionnairesArticlesInitiaux(profils.get(), nullptr, groupes.get(), nullptr);
  // The registrations are made again for a new version.
  c.Base->SetVersionDonnees(TypeVersion(), true);
  EXPECT_EQ(c.Base->NbNetXi(), 0);
  c.Base->SetVersionDonnees(c.Base->GetVersionProgramme(), true);
  ASSERT_EQ(c.Base->NbNetXi(), 5);
  const char* noms[] = {"LiveEdu", "ProfilServeur", "Utilisateur", "GroupeUtilisateurs", "AffectationUtilisateur"};
  const char* classes[] = {"TNetLiveEduUTI", "TNetProfilServeur", "TNetUtilisateur", "TNetGroupeUtilisateurs",
                           "TNetAffectationUtilisateur"};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(VersUtf8(c.Base->GetNetXi(i)->GetNom()), noms[i]);
    EXPECT_EQ(VersUtf8(c.Base->GetNetXi(i)->ClassName()), classes[i]);
    EXPECT_EQ(c.Base->GetNetXi(i)->GetBaseXi(), c.BaseXi);
  }
  EXPECT_EQ(c.BaseXi->GetGestionnaireArticlesInitiaux(TXiProfilServeur::StaticClass()),
            static_cast<IGestionnaireArticlesInitiaux*>(profils.get()));
  EXPECT_EQ(c.BaseXi->GetGestionnaireArticlesInitiaux(TXiGroupeUtilisateurs::StaticClass()),
            static_cast<IGestionnaireArticlesInitiaux*>(groupes.get()));
  EXPECT_EQ(c.BaseXi->GetGestionnaireArticlesInitiaux(TXiUtilisateur::StaticClass()), nullptr);
  EXPECT_EQ(c.BaseXi->GetGestionnaireArticlesInitiaux(TXiLiveEdu::StaticClass()), nullptr);
}

TEST(NetBaseUtilisateurs, RafraichissementParUnNouveauFlux) {
  TContexteUTI live;
  const uint32_t a = live.CreerUtilisateur(u"A", u"LA");
  const uint32_t b = live.CreerUtilisateur(u"B", u"LB");
  // The main server's new copy: A gone, B renamed, C new.
  std::vector<uint8_t> flux;
  {
    TContexteUTI serveur;
    serveur.CreerUtilisateur(u"A", u"LA");
    const uint32_t bServeur = serveur.CreerUtilisateur(u"B2", u"LB");
    serveur.CreerUtilisateur(u"C", u"LC");
    serveur.BaseXi->Utilisateurs()->TXiCourant::Supprimer(1);
    ASSERT_EQ(bServeur, 2u);
    flux = serveur.EcrireFlux(true);
  }
  TContexteUTI temporaire;
  IPtr<IResultat> erreur;
  temporaire.LireFlux(flux, erreur, true);
  live.BaseXi->Desynchroniser();
  live.BaseXi->Fusionner(temporaire.BaseXi);
  live.BaseXi->InitialiserArticlesInitiaux(nullptr, true);
  live.BaseXi->SupprimerNonSynchronises();
  EXPECT_FALSE(live.BaseXi->Utilisateurs()->ArticleExiste(a));
  EXPECT_EQ(live.BaseXi->Utilisateurs()->GetNumeroDIdent(2), b);
  EXPECT_EQ(live.Utilisateurs(), "2:B2 3:C");
}

TEST(NetBaseUtilisateurs, JamaisParmiLesBasesRecentes) {
  char modele[] = "/tmp/baseutiXXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  TDirectory::FixerRacineDonnees(DepuisUtf8(modele));
  ObjRegistre::InitialiserRegistre(CreerVersion({2, 0, 0, 5}, u"ESSAI"), 40);
  {
    TContexteUTI c;
    c.Base->SetNomBase(DepuisUtf8(std::string(modele) + "/Base.profils"), true);
    c.Base->MemoriserBase();
  }
  EXPECT_EQ(VersUtf8(ObjRegistre::LireBaseMemorisee(1)), "");
  ObjRegistre::LibererRegistre();
  TDirectory::FixerRacineDonnees(u"");
  std::filesystem::remove_all(modele);
}

}  // namespace NetBaseUtilisateursTest
