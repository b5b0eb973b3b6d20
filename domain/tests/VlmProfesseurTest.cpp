#include <gtest/gtest.h>

#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/BaseCourante.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_Service.h"

namespace VlmProfesseurTest {

using OutilsCurseur::NumeroCourant;

// A fifth-year class and two third-year classes. P1 is second principal
// teacher of the fifth-year class, created first, and first principal
// teacher of the second third-year class; P2 is principal teacher of the
// fifth-year class only; P3 of no class. A pupil was in the fifth-year class
// until December, then in the first third-year class.
struct TPrincipauxEssai {
  TPrincipauxEssai() : B(0) {
    const uint32_t cinquieme = B.Niveau(u"5e");
    const uint32_t troisieme = B.Niveau(u"3e", true);
    P1 = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    P3 = B.Professeur(u"Martin");
    C5 = B.Classe(u"5A", cinquieme, P2, P1);
    C3A = B.Classe(u"3A", troisieme, P2, 0);
    C3B = B.Classe(u"3B", troisieme, P1, 0);
    Eleve = B.Eleve(u"Eleve");
    B.Appartenance(TypeGenreRessource::Classe, C5, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
    B.Appartenance(TypeGenreRessource::Classe, C3A, Eleve, EncodeDate(2026, 1, 1), EncodeDate(2026, 7, 3));
  }
  TBaseCouranteEssai B;
  uint32_t P1, P2, P3, C5, C3A, C3B, Eleve;
};

TEST(TProfesseur, ProfesseursPrincipaux) {
  TPrincipauxEssai p;
  p.B->XiProfesseur()->GestionCourant()->Acceder(p.P3);
  p.B->XiClasse()->GestionCourant()->Acceder(p.C5);
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipal(p.P1));
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipal(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipal(p.P3));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipal(0));
  // Principal teacher of a fifth-year and of a third-year class, whatever
  // their order: in third year.
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P1));
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P3));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalEnTroisieme(0));
  EXPECT_EQ(NumeroCourant(p.B->XiProfesseur()), p.P3);
  EXPECT_EQ(NumeroCourant(p.B->XiClasse()), p.C5);
}

TEST(TProfesseur, ProfesseurPrincipalDeLEleveCourant) {
  TPrincipauxEssai p;
  p.B->XiEleve()->GestionCourant()->Acceder(p.Eleve);
  // The class of the membership that ends last in the year: 3A.
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P1));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(0));
  p.B->XiEleve()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P2));
}

TEST(TProfesseur, DefinirProfesseurCourant) {
  TPrincipauxEssai p;
  VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipal = true;
  VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipalEnTroisieme = true;
  TProfesseur::DefinirProfesseurCourant(p.P1);
  EXPECT_EQ(VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant, p.P1);
  EXPECT_FALSE(VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipal);
  EXPECT_FALSE(VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipalEnTroisieme);
}

TEST(TClasse, ClassesDeTroisiemeDuProfesseurPrincipalCourant) {
  TPrincipauxEssai p;
  p.B->XiClasse()->GestionCourant()->Acceder(p.C5);
  const struct {
    uint32_t TPrincipauxEssai::*Professeur;
    std::vector<uint32_t> Attendues;
  } cas[] = {
      {&TPrincipauxEssai::P1, {p.C3B}},
      {&TPrincipauxEssai::P2, {p.C3A}},
      {&TPrincipauxEssai::P3, {}},
  };
  for (const auto& k : cas) {
    p.B->XiProfesseur()->GestionCourant()->Acceder(p.*k.Professeur);
    std::vector<uint32_t> visitees;
    EXPECT_FALSE(TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([&] {
      visitees.push_back(NumeroCourant(p.B->XiClasse()));
      return false;
    }));
    EXPECT_EQ(visitees, k.Attendues);
    EXPECT_EQ(NumeroCourant(p.B->XiClasse()), p.C5);
  }
  // No current teacher: nothing, even for the classes without principal
  // teacher.
  p.B->XiProfesseur()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([] { return true; }));
}

uint32_t ProfesseurNomme(TBaseCouranteEssai& B, const char16_t* ANom, const char16_t* APrenom) {
  TypeProfesseur professeur{};
  professeur.Ident = B->XiProfesseur()->NouvelIdent();
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  return CreerLigne(*B->XiProfesseur(), professeur);
}

TEST(TProfesseur, NumeroParNoms) {
  TBaseCouranteEssai B(0);
  const uint32_t dupont = ProfesseurNomme(B, u"Dupont", u"Élise");
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    uint32_t Attendu;
  } cas[] = {
      {u"Dupont", u"Élise", dupont},
      {u"  dupont ", u" ELISE  ", dupont},
      {u"DUPONT", u"elise", dupont},
      // The first teacher at the key only begins with the name: no answer.
      {u"Dup", u"", 0},
      {u"Dupont", u"", 0},
      {u"Durand", u"Élise", 0},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(TProfesseur::GetNumero(k.Nom, k.Prenom), k.Attendu) << VersUtf8(k.Nom);
    EXPECT_EQ(TProfesseur::GetNumero(0u, k.Nom, k.Prenom), k.Attendu) << VersUtf8(k.Nom);
  }
  EXPECT_EQ(TProfesseur::GetNumeroParIdent(B->XiProfesseur()->GetIdentDeNumero(dupont)), dupont);
  EXPECT_EQ(TProfesseur::GetNumeroParIdent(0), 0u);
}

TEST(TProfesseur, StrProfesseurSelonLesDrapeaux) {
  TBaseCouranteEssai B(0);
  const uint32_t dupont = ProfesseurNomme(B, u"Dupont", u"Élise");
  TRequetesVisuProfesseur* visu = B->RequetesVisuProfesseur();
  EXPECT_EQ(TProfesseur::StrProfesseur(dupont, false, true), visu->NomProfesseurDeNumero(dupont, MNP_Nom_Prenom));
  EXPECT_EQ(TProfesseur::StrProfesseur(dupont, false, false), visu->NomProfesseurDeNumero(dupont, MNP_Nom));
  EXPECT_EQ(TProfesseur::StrProfesseur(dupont, true, true), visu->NomProfesseurDeNumero(dupont, MNP_Civ_Nom_Prenom));
  EXPECT_NE(TProfesseur::StrProfesseur(dupont, false, true), TProfesseur::StrProfesseur(dupont, false, false));
  EXPECT_EQ(TProfesseur::StrProfesseur(dupont + 10, false, true), u"");
  EXPECT_EQ(TProfesseur::StrNomProfesseur(dupont, false, true), u"Dupont Élise");
}

TEST(TProfesseur, ParcourirProfesseursSansLePremier) {
  TBaseCouranteEssai B(0);
  const uint32_t beta = ProfesseurNomme(B, u"Beta", u"");
  const uint32_t bidon = ProfesseurNomme(B, u"", u"");
  const uint32_t alpha = ProfesseurNomme(B, u"Alpha", u"");
  std::vector<uint32_t> visites;
  EXPECT_FALSE(TProfesseur::ParcourirProfesseurs([&] {
    visites.push_back(NumeroCourant(B->XiProfesseur()));
    return false;
  }));
  EXPECT_EQ(visites, (std::vector<uint32_t>{alpha, beta}));
  (void)bidon;
  EXPECT_EQ(TProfesseur::GetNbrProfesseurs(), 2u);
}

TEST(TProfesseur, ProprietaireDUneBaseDeCarnet) {
  TBaseCouranteEssai B(0);
  const uint32_t ici = ProfesseurNomme(B, u"Martin", u"Paul");
  const uint32_t renomme = ProfesseurNomme(B, u"Martin-Durand", u"Léa");
  TBaseCouranteEssai carnet(5, true);
  TNetBase* netBase = ListeNetBases::ListeNetBases()->GetNetBase(5, IPtr<IInstanciateurBase>());
  ASSERT_NE(netBase, nullptr);
  // The owner keeps his name: found by name.
  TypeProfesseur proprietaire{};
  proprietaire.Nom = u"Martin";
  proprietaire.Prenom = u"Paul";
  const uint32_t dansCarnet = CreerLigne(*carnet->XiProfesseur(), proprietaire);
  carnet->ParametresPropriete()->SetIdentProfesseurProprietaire(carnet->XiProfesseur()->GetIdentDeNumero(dansCarnet));
  Stockage::ChangerBaseCourante(0);
  uint32_t tessarin = 0, viramel = 0;
  TProfesseur::GetNumeroProfesseurProprietaire(netBase, tessarin, viramel);
  EXPECT_EQ(tessarin, dansCarnet);
  EXPECT_EQ(viramel, ici);
  // An owner renamed in the school base is found by ident.
  TypeProfesseur autre{};
  autre.Ident = B->XiProfesseur()->GetIdentDeNumero(renomme);
  autre.Nom = u"Durand";
  autre.Prenom = u"Léa";
  // Idents are shared between the two bases: the grade book's row carries
  // the school base's ident of the teacher.
  const uint32_t autreDansCarnet = carnet->XiProfesseur()->CreerArticle(autre);
  carnet->ParametresPropriete()->SetIdentProfesseurProprietaire(
      carnet->XiProfesseur()->GetIdentDeNumero(autreDansCarnet));
  TProfesseur::GetNumeroProfesseurProprietaire(netBase, viramel);
  EXPECT_EQ(viramel, renomme);
  // An owner missing from the grade book raises, with the message.
  carnet->ParametresPropriete()->SetIdentProfesseurProprietaire(999);
  try {
    TProfesseur::GetNumeroProfesseurProprietaire(netBase, tessarin, viramel);
    ADD_FAILURE() << "no exception";
  } catch (EResultat& E) {
    EXPECT_EQ(VersUtf8(E.Message()), "Professeur propriétaire non trouvé dans la base Tessarin");
    ASSERT_TRUE(E.GetResultat());
    EXPECT_TRUE(E.GetResultat()->EstErreur());
  }
  Stockage::ChangerBaseCourante(5);
}

TEST(TListeProfesseur, ClassesDesServicesPuisDesCours) {
  TBaseCouranteEssai B(0);
  const uint32_t p = B.Professeur(u"Dupont");
  const uint32_t c1 = B.Classe(u"6A"), c2 = B.Classe(u"6B"), c3 = B.Classe(u"6C");
  const uint32_t g = B.Groupe(u"Latin");
  // Services of c2 then c1 (a class part of a group service), c1 again.
  const uint32_t sg = B.Service(GS_Matiere, 1, 0, g, p, 0);
  B.Service(GS_Matiere, 1, c2, g, p, sg);
  B.Service(GS_Matiere, 2, c1, 0, p, 0);
  B.Service(GS_Matiere, 3, c2, 0, p, 0);
  // A course of the teacher with c3, another with c1.
  TXiRelationCoursRessource& liens = *B->XiRelationCoursRessource();
  for (const uint32_t classe : {c3, c1}) {
    TypeCours cours{};
    const uint32_t numeroCours = CreerLigne(*B->XiCours(), cours);
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = numeroCours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = p;
    CreerLigne(liens, lien);
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = classe;
    CreerLigne(liens, lien);
  }
  const TDynArray<uint32_t> sansCours = TListeProfesseur::GetTableauClassesDeProfesseur(p, false);
  EXPECT_EQ(std::vector<uint32_t>(sansCours.begin(), sansCours.end()), (std::vector<uint32_t>{c2, c1}));
  const TDynArray<uint32_t> avecCours = TListeProfesseur::GetTableauClassesDeProfesseur(p, true);
  EXPECT_EQ(std::vector<uint32_t>(avecCours.begin(), avecCours.end()), (std::vector<uint32_t>{c2, c1, c3}));
  const TDynArray<uint32_t> entieres = TListeProfesseur::GetTableauClassesEntieresDeProfesseur(p);
  EXPECT_EQ(std::vector<uint32_t>(entieres.begin(), entieres.end()), (std::vector<uint32_t>{c1, c2}));
}

TEST(TProfesseur, ProfesseurPrincipalDUnEleveParNumero) {
  TPrincipauxEssai p;
  const uint32_t autre = p.B.Eleve(u"Autre");
  p.B->XiEleve()->GestionCourant()->Acceder(autre);
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalDeLEleve(p.P2, p.Eleve));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleve(p.P1, p.Eleve));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleve(p.P2, 0));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleve(p.P2, 999));
  EXPECT_EQ(NumeroCourant(p.B->XiEleve()), autre);
}

TEST(TProfesseur, EquipePedagogiqueDuGroupe) {
  TBaseCouranteEssai B(0);
  const uint32_t a = B.Professeur(u"Arnaud"), b = B.Professeur(u"Bernard"), c = B.Professeur(u"Colin");
  const uint32_t g = B.Groupe(u"Latin"), autre = B.Groupe(u"Grec");
  B.Service(GS_Matiere, 1, 0, g, a, 0);
  B.Service(GS_Matiere, 2, 0, autre, c, 0);
  // b teaches the group through a course only.
  TypeCours cours{};
  TypeRelationCoursRessource lien{};
  lien.NumeroCours = CreerLigne(*B->XiCours(), cours);
  lien.GenreRessource = TypeGenreRessource::Professeur;
  lien.NumeroRessource = b;
  CreerLigne(*B->XiRelationCoursRessource(), lien);
  lien.GenreRessource = TypeGenreRessource::Groupe;
  lien.NumeroRessource = g;
  CreerLigne(*B->XiRelationCoursRessource(), lien);
  const struct {
    uint32_t Professeur, Groupe;
    bool Attendu;
  } cas[] = {{a, g, true}, {b, g, true}, {c, g, false}, {c, autre, true}, {0, g, false}, {a, 0, false}};
  for (const auto& k : cas)
    EXPECT_EQ(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(k.Professeur, k.Groupe), k.Attendu)
        << k.Professeur << " " << k.Groupe;
}

// The grade-book credential's password, not the teacher's own.
TEST(TProfesseur, MotDePasseDuProfesseurBidon) {
  TBaseCouranteEssai B(0);
  TypeAuthentifiant propre{};
  propre.GenreAuthentifiant = GAut_Tarvik;
  propre.GenreConnexion = GConnex_PersonnelProfs;
  propre.Login.SetLogin(u"BIDON");
  propre.MotDePasse.SetMotDePasse(u"propre");
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_Tessarin;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login.SetLogin(u"CARNETS");
  authentifiant.MotDePasse.SetMotDePasse(u"carnet");
  TypeProfesseur bidon{};
  bidon.NumeroAuthentifiant = CreerLigne(*B->XiAuthentifiant(), propre);
  bidon.NumeroAuthentifiantTessarin = CreerLigne(*B->XiAuthentifiant(), authentifiant);
  const uint32_t numeroBidon = CreerLigne(*B->XiProfesseur(), bidon);
  B.Professeur(u"Dupont");
  B->XiProfesseur()->SetNumeroProfesseurVide(numeroBidon);
  const TypeMotDePasseCrypte motDePasse = TProfesseur::GetMotDePasseTessarinProfesseurBidon();
  EXPECT_FALSE(VersUtf8(motDePasse.GetMotDePasse()).empty());
  EXPECT_EQ(VersUtf8(motDePasse.GetMotDePasse()), VersUtf8(authentifiant.MotDePasse.GetMotDePasse()));
}

TEST(TListeProfesseur, ProfesseursDesMetaMatieresDeLaClasse) {
  TBaseCouranteEssai B(0);
  const uint32_t a = B.Professeur(u"Arnaud"), b = B.Professeur(u"Bernard"), c = B.Professeur(u"Colin");
  const uint32_t classe = B.Classe(u"6A"), autreClasse = B.Classe(u"6B");
  const uint32_t g = B.Groupe(u"Latin");
  const uint32_t metaFrancais = 3, metaLatin = 5, metaArts = 8;
  const auto matiere = [&](const char16_t* ALibelle, uint32_t AMeta) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = AMeta;
    return CreerLigne(*B->XiMatiere(), m);
  };
  const uint32_t francais = matiere(u"Français", metaFrancais), latin = matiere(u"Latin", metaLatin);
  const uint32_t arts = matiere(u"Arts", metaArts);
  // b teaches French in the class, a Latin through the class part of a
  // group service, c Arts in another class only.
  B.Service(GS_Matiere, francais, classe, 0, b, 0);
  const uint32_t sg = B.Service(GS_Matiere, latin, 0, g, a, 0);
  B.Service(GS_Matiere, latin, classe, g, a, sg);
  B.Service(GS_Matiere, arts, autreClasse, 0, c, 0);
  const auto tableau = [&](uint32_t AClasse, std::initializer_list<uint32_t> AMetas) {
    TypeListeCardinal metas;
    for (const uint32_t m : AMetas) metas.Ajouter(m);
    const TDynArray<uint32_t> t =
        TListeProfesseur::GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(AClasse, metas);
    return std::vector<uint32_t>(t.begin(), t.end());
  };
  EXPECT_EQ(tableau(classe, {metaFrancais, metaLatin, metaArts}), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(tableau(classe, {metaFrancais}), (std::vector<uint32_t>{b}));
  EXPECT_EQ(tableau(classe, {metaArts}), (std::vector<uint32_t>{}));
  EXPECT_EQ(tableau(autreClasse, {metaArts}), (std::vector<uint32_t>{c}));
  EXPECT_EQ(tableau(classe, {}), (std::vector<uint32_t>{}));
  EXPECT_EQ(tableau(0, {metaFrancais}), (std::vector<uint32_t>{}));
  EXPECT_TRUE(TService::ClasseAServiceDeProfesseurEtMetaMatiere(a, metaLatin, classe));
  EXPECT_FALSE(TService::ClasseAServiceDeProfesseurEtMetaMatiere(b, metaLatin, classe));
}

}  // namespace VlmProfesseurTest
