// The progression folders on a small school base: two progressions, root
// folders with sub-folders, contents and homework; the tree links', the
// contents' and the homework's services are recording doubles that change
// the rows as those services would (links numbered among their siblings, a
// content or homework deleted with its folder links). Then the import of an
// official programme from a programmes file of two levels and three
// subjects written for the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ProgrammesOfficiels.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_DossierProgression.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace ServicesDossiersProgressionTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using ResultatsServicesEssai::MessageDe;

const Chaine cModificationImpossible = u"Modification impossible";

template <class T>
T& Arg(void* const* A, int32_t AIndice) {
  return *static_cast<T*>(A[AIndice]);
}

class Dossiers : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Service = CreerService<TServiceDossierProgression>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDossierProgression>(B.Liste());
    SimulerLiens();
    SimulerContenus();
    SimulerTravaux();
    TypeNiveau niveau{};
    niveau.Libelle = u"6ème";
    Niveau = LigneBrute(*Base().XiNiveau(), niveau);
    niveau.Libelle = u"4ème";
    LigneBrute(*Base().XiNiveau(), niveau);
    TypeMatiere matiere{};
    matiere.Code = u"MATHS";
    const uint32_t maths = LigneBrute(*Base().XiMatiere(), matiere);
    P1 = LigneBrute(*Base().XiProgression(), TypeProgression{0, u"Maths 6e", Niveau, maths, u""});
    P2 = LigneBrute(*Base().XiProgression(), TypeProgression{0, u"Maths 6e bis", Niveau, maths, u""});
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDossierProgression& Xi() const { return *Base().XiDossierProgression(); }
  TXiRelationDossierProgression& Liens() const { return *Base().XiRelationDossierProgression(); }
  TXiRelationDossierProgressionElement& Elements() const { return *Base().XiRelationDossierProgressionElement(); }

  // The tree links' service: a new link last among its parent's; a deleted
  // link's later siblings move up one.
  void SimulerLiens() {
    const TDescriptionService& d = DescriptionServiceRelationDossierProgression;
    D.Simuler(d, [this, &d](int32_t ASlot, void* const* A) {
      if (Methode(d, ASlot, u"Creer")) {
        Arg<uint32_t>(A, 2) = Lier(Arg<uint32_t>(A, 0), Arg<uint32_t>(A, 1));
      } else if (Methode(d, ASlot, u"Supprimer")) {
        DelierEtRenumeroter(Arg<uint32_t>(A, 0));
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t lien : Tableau(A, 1)) DelierEtRenumeroter(lien);
      }
    });
  }
  uint32_t Lier(uint32_t APere, uint32_t AFils) {
    return LigneBrute(Liens(), TypeRelationDossierProgression{0, APere, AFils, Liens().DernierOrdreDeFils(APere) + 1});
  }
  void DelierEtRenumeroter(uint32_t ALien) {
    const uint32_t pere = Liens().NumeroPereDeRelation(ALien);
    const int32_t ordre = Liens().OrdreDeRelation(ALien);
    Liens().Supprimer(ALien);
    for (const uint32_t frere : Liens().NumerosRelationsDePereDepuisOrdre(pere, ordre))
      LignesEssai::Changer(Liens(), frere, [](TypeRelationDossierProgression& R) { --R.Ordre; });
  }
  uint32_t Ranger(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    return LigneBrute(
        Elements(), TypeRelationDossierProgressionElement{
                        0, ADossier, AGenre, AElement, Elements().DernierOrdreDeDossier(ADossier) + 1, Boolean(true)});
  }
  void SupprimerElements(const std::vector<uint32_t>& ANumeros, TypeGenreElementCDT AGenre, TXiClientServeur_& ATable) {
    for (const uint32_t numero : ANumeros) {
      for (const uint32_t lien : Elements().NumerosRelationsDElement(numero, AGenre)) Elements().Supprimer(lien);
      ATable.Supprimer(numero);
    }
  }
  uint32_t Contenu(uint32_t ADossier, const Chaine& ATitre) {
    TypeContenuDeCours contenu{};
    contenu.Titre = ATitre;
    const uint32_t numero = LigneBrute(*Base().XiContenuDeCours(), contenu);
    Ranger(ADossier, tGECDT_ContenuDeCours, numero);
    return numero;
  }
  uint32_t Travail(uint32_t ADossier, const Chaine& ALibelle) {
    TypeTravailAFaire travail{};
    travail.Libelle = ALibelle;
    const uint32_t numero = LigneBrute(*Base().XiTravailAFaire(), travail);
    Ranger(ADossier, tGECDT_TravailAFaire, numero);
    return numero;
  }
  // The contents' service: made, copied (a new content of the same title),
  // given a text, deleted with their folder links.
  void SimulerContenus() {
    const TDescriptionService& d = DescriptionServiceContenuDeCours;
    D.Simuler(d, [this, &d](int32_t ASlot, void* const* A) {
      TXiContenuDeCours& contenus = *Base().XiContenuDeCours();
      if (Methode(d, ASlot, u"CreerDeDossierProgression")) {
        Arg<uint32_t>(A, 2) = Contenu(Arg<uint32_t>(A, 0), Arg<Chaine>(A, 1));
      } else if (Methode(d, ASlot, u"CopierSurDossierProgression")) {
        TypeContenuDeCours source;
        contenus.LireArticle(Arg<uint32_t>(A, 0), source);
        Arg<uint32_t>(A, 2) = Contenu(Arg<uint32_t>(A, 1), source.Titre);
      } else if (Methode(d, ASlot, u"ModifierLibelle")) {
        LignesEssai::Changer(contenus, Arg<uint32_t>(A, 0),
                             [&](TypeContenuDeCours& C) { C.Libelle = Arg<Chaine>(A, 1); });
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        SupprimerElements(Tableau(A, 1), tGECDT_ContenuDeCours, contenus);
      }
    });
  }
  // The homework's service: copied (the same homework filed once more),
  // deleted with its folder links.
  void SimulerTravaux() {
    const TDescriptionService& d = DescriptionServiceTravailAFaire;
    D.Simuler(d, [this, &d](int32_t ASlot, void* const* A) {
      if (Methode(d, ASlot, u"CopierSurDossierProgression")) {
        TypeTravailAFaire source;
        Base().XiTravailAFaire()->LireArticle(Arg<uint32_t>(A, 0), source);
        Arg<uint32_t>(A, 2) = Travail(Arg<uint32_t>(A, 1), source.Libelle);
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        SupprimerElements(Tableau(A, 1), tGECDT_TravailAFaire, *Base().XiTravailAFaire());
      }
    });
  }

  uint32_t Racine(uint32_t AProgression, const Chaine& ATitre, int32_t AOrdre) {
    return LigneBrute(Xi(), TypeDossierProgression{0, AProgression, ATitre, AOrdre});
  }
  uint32_t SousDossier(uint32_t APere, const Chaine& ATitre) {
    const uint32_t numero = Racine(Xi().NumeroProgressionDeDossier(APere), ATitre, 0);
    Lier(APere, numero);
    return numero;
  }
  // Root folders A, B, C… of orders 1 to n in P1.
  std::vector<uint32_t> Racines(int32_t ANombre) {
    std::vector<uint32_t> racines;
    for (int32_t i = 0; i < ANombre; ++i)
      racines.push_back(Racine(P1, Chaine(1, static_cast<char16_t>(u'A' + i)), i + 1));
    return racines;
  }

  // The progression as a text: each root folder "title:order", in the
  // table's order, its sub-folders in brackets, its elements in braces
  // (contents by title, homework by text, "=" before a text).
  std::string Arbre(uint32_t AProgression) const {
    std::string texte;
    for (const uint32_t numero : Xi().NumerosTousDossiersDeProgression(AProgression)) {
      if (!Liens().EstRacine(numero)) continue;
      if (!texte.empty()) texte += " ";
      texte += Dossier(numero) + ":" + std::to_string(Xi().OrdreDeDossier(numero));
    }
    return texte;
  }
  std::string Dossier(uint32_t ANumero) const {
    TypeDossierProgression dossier;
    Xi().LireArticle(ANumero, dossier);
    std::string texte = VersUtf8(dossier.Titre);
    const TCardinalDynArray fils = Liens().NumerosFils(ANumero);
    if (fils.Length() > 0) {
      texte += "[";
      for (int32_t i = 0; i < fils.Length(); ++i) texte += (i > 0 ? "," : "") + Dossier(fils[i]);
      texte += "]";
    }
    const TCardinalDynArray liens = Elements().NumerosRelationsDeDossier(ANumero);
    if (liens.Length() > 0) {
      texte += "{";
      for (int32_t i = 0; i < liens.Length(); ++i) {
        const uint32_t element = Elements().NumeroElementDeRelation(liens[i]);
        if (i > 0) texte += ",";
        if (Elements().EstRelationContenu(liens[i])) {
          TypeContenuDeCours contenu;
          Base().XiContenuDeCours()->LireArticle(element, contenu);
          texte += VersUtf8(contenu.Titre) + (contenu.Libelle.empty() ? "" : "=" + VersUtf8(contenu.Libelle));
        } else {
          TypeTravailAFaire travail;
          Base().XiTravailAFaire()->LireArticle(element, travail);
          texte += "taf:" + VersUtf8(travail.Libelle);
        }
      }
      texte += "}";
    }
    return texte;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Xi(), &Liens(), &Elements(), Base().XiContenuDeCours(), Base().XiTravailAFaire()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceDossierProgression* Service = nullptr;
  IPtr<IServiceDossierProgression> S;
  uint32_t Niveau = 0;
  uint32_t P1 = 0;
  uint32_t P2 = 0;
};

TEST_F(Dossiers, LesDossiersParDefautSuiventLesRacinesAvecChacunUnContenu) {
  Racines(3);
  S->CreerParDefaut(P1);
  EXPECT_EQ(Arbre(P1), "A:1 B:2 C:3 Dossier 1{Contenu 1}:4 Dossier 2{Contenu 2}:5");
}

TEST_F(Dossiers, LaCreationSousUnPereLeLieEnDernierEtRefuseUnPereAbsent) {
  const uint32_t a = Racines(1)[0];
  uint32_t premier = 0;
  uint32_t second = 0;
  S->CreerDePere(P1, u"a1", a, premier);
  S->CreerDePere(P1, u"a2", a, second);
  EXPECT_EQ(Arbre(P1), "A[a1,a2]:1");
  EXPECT_EQ(Xi().OrdreDeDossier(second), 0);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->CreerDePere(P1, u"x", 0, premier); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { S->CreerDePere(P1, u"x", 999, premier); }), u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
}

// The moved folder and the orders of the four root folders A, B, C, D
// after ModifierOrdre of C with the continuity kept.
TEST_F(Dossiers, LeDeplacementAvecContinuiteRenumeroteLesRacinesDeUnAN) {
  struct Cas {
    int32_t Ordre;
    const char* Attendu;
  };
  // Orders outside 1 to 4 put the folder first or last: no gap, no double.
  const Cas cas[] = {{1, "C:1 A:2 B:3 D:4"}, {4, "A:1 B:2 D:3 C:4"},  {2, "A:1 C:2 B:3 D:4"},
                     {0, "C:1 A:2 B:3 D:4"}, {-5, "C:1 A:2 B:3 D:4"}, {9, "A:1 B:2 D:3 C:4"}};
  for (const Cas& c : cas) {
    for (const uint32_t numero : Xi().NumerosTousDossiersDeProgression(P1)) Xi().Supprimer(numero);
    const std::vector<uint32_t> racines = Racines(4);
    S->ModifierOrdre(racines[2], c.Ordre, true);
    EXPECT_EQ(Arbre(P1), c.Attendu) << c.Ordre;
  }
}

TEST_F(Dossiers, LeDeplacementSansContinuiteNeChangeQueLeDossier) {
  const std::vector<uint32_t> racines = Racines(3);
  S->ModifierOrdre(racines[0], 7, false);
  EXPECT_EQ(Arbre(P1), "B:2 C:3 A:7");
  // A single root folder takes the order 1 whatever is asked.
  S->ModifierOrdre(Racine(P2, u"Seul", 3), 5, true);
  EXPECT_EQ(Arbre(P2), "Seul:1");
}

TEST_F(Dossiers, LaSuppressionDUneRacineComblePasCelleDUnSousDossier) {
  const std::vector<uint32_t> racines = Racines(3);
  const uint32_t b1 = SousDossier(racines[1], u"b1");
  const uint32_t c1 = SousDossier(racines[2], u"c1");
  Contenu(b1, u"Fractions");
  Travail(racines[1], u"Exercices");
  S->Supprimer(racines[1], true);
  EXPECT_EQ(Arbre(P1), "A:1 C[c1]:2");
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{"IServiceTravailAFaire.SupprimerTableau([1],1,0)",
                                                   "IServiceContenuDeCours.SupprimerTableau([1],1,0)",
                                                   "IServiceRelationDossierProgression.SupprimerTableau([1],0)"}));
  EXPECT_EQ(Base().XiContenuDeCours()->NbArticles(), 0u);
  EXPECT_EQ(Base().XiTravailAFaire()->NbArticles(), 0u);
  // A sub-folder copied to the root keeps its order 0: deleting or hanging
  // it again leaves the other root folders as they are.
  uint32_t copie = 0;
  S->CopierSurProgression(c1, 0, P1, copie);
  EXPECT_EQ(Arbre(P1), "c1:0 A:1 C[c1]:2");
  S->ConvertirDeDossierEnSousDossier(copie, racines[0]);
  EXPECT_EQ(Arbre(P1), "A[c1]:1 C[c1]:2");
  S->Supprimer(c1, false);
  S->Supprimer(copie, false);
  EXPECT_EQ(Arbre(P1), "A:1 C:2");
}

TEST_F(Dossiers, LesConversionsGardentLesRacinesDeUnAN) {
  const std::vector<uint32_t> racines = Racines(3);
  const uint32_t a1 = SousDossier(racines[0], u"a1");
  S->ConvertirDeDossierEnSousDossier(racines[1], racines[0]);
  EXPECT_EQ(Arbre(P1), "A[a1,B]:1 C:2");
  EXPECT_EQ(Xi().OrdreDeDossier(racines[1]), 0);
  EXPECT_EQ(Liens().NumerosRelationsDeFils(racines[1]).Length(), 1);
  // Back at the root: last, its former later sibling moved up.
  S->ConvertirDeSousDossierEnDossier(a1);
  EXPECT_EQ(Arbre(P1), "A[B]:1 C:2 a1:3");
  EXPECT_EQ(Liens().OrdreDeRelation(Liens().NumeroRelationDeFils(racines[1])), 1);
  // A root folder stays a root folder.
  S->ConvertirDeSousDossierEnDossier(racines[2]);
  EXPECT_EQ(Arbre(P1), "A[B]:1 C:2 a1:3");
}

TEST_F(Dossiers, UnDossierNePendNiSousLuiMemeNiSousSaDescendanceNiDansUneAutreProgression) {
  const std::vector<uint32_t> racines = Racines(2);
  const uint32_t a1 = SousDossier(racines[0], u"a1");
  const uint32_t a11 = SousDossier(a1, u"a11");
  const uint32_t autre = Racine(P2, u"Autre", 1);
  const std::string avant = Etat();
  for (const uint32_t pere : {racines[0], a1, a11, autre}) {
    EXPECT_EQ(MessageDe([&] { S->ConvertirDeDossierEnSousDossier(racines[0], pere); }), cModificationImpossible)
        << pere;
    EXPECT_EQ(Etat(), avant) << pere;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Dossiers, LaCopieEmporteLeSousArbreSesContenusEtSesTravaux) {
  const uint32_t a = Racines(2)[1];
  const uint32_t a1 = SousDossier(a, u"a1");
  const uint32_t a2 = SousDossier(a, u"a2");
  SousDossier(a1, u"a11");
  Contenu(a1, u"Fractions");
  Travail(a2, u"Exercices");
  Contenu(a, u"Intro");
  uint32_t copie = 0;
  S->CopierSurProgression(a, 0, P2, copie);
  EXPECT_EQ(Arbre(P2), "B[a1[a11]{Fractions},a2{taf:Exercices}]{Intro}:2");
  EXPECT_EQ(Xi().NumeroProgressionDeDossier(copie), P2);
  // Each element through its own service, which shares the documents.
  EXPECT_EQ(D.NombreAppels(), 3 + 3);  // three tree links, three elements
  // Under a parent: a sub-folder of it.
  S->CopierSurProgression(a1, copie, P2, copie);
  EXPECT_EQ(Arbre(P2), "B[a1[a11]{Fractions},a2{taf:Exercices},a1[a11]{Fractions}]{Intro}:2");
  EXPECT_EQ(MessageDe([&] { S->CopierSurProgression(999, 0, P2, copie); }), u"Article inexistant");
}

TEST_F(Dossiers, UneCopieDansSaPropreDescendanceSeFaitUneFois) {
  const uint32_t a = Racines(1)[0];
  const uint32_t a1 = SousDossier(a, u"a1");
  uint32_t copie = 0;
  S->CopierSurProgression(a, a1, P1, copie);
  EXPECT_EQ(Arbre(P1), "A[a1[A[a1]]]:1");
}

TEST_F(Dossiers, LaSuppressionEnTableauSArreteALaPremiereErreur) {
  const std::vector<uint32_t> racines = Racines(3);
  Contenu(racines[1], u"Refusé");
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  IPtr<IResultat> resultat;
  EXPECT_EQ(MessageDe([&] {
              resultat = S->SupprimerTableau(TOpenArray<uint32_t>(racines.data(), 3), false, OOT_ContinuerSiErreur);
            }),
            u"refusé");
  EXPECT_EQ(Arbre(P1), "B{Refusé}:1 C:2");
  EXPECT_EQ(S->SupprimerTableau(TOpenArray<uint32_t>(), false, OOT_ContinuerSiErreur), nullptr);
}

TEST_F(Dossiers, LeTitreChangeEtUnDossierAbsentEstRefuse) {
  const uint32_t a = Racines(1)[0];
  S->ModifierTitre(a, u"Algèbre");
  EXPECT_EQ(Arbre(P1), "Algèbre:1");
  EXPECT_EQ(MessageDe([&] { S->ModifierOrdre(999, 1, true); }), u"Article inexistant");
  // A folder names a progression that exists; no other order moves.
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->Creer(999, u"x", 1, cree); }), u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
  S->Creer(P1, u"Deux", 1, cree);
  EXPECT_EQ(Arbre(P1), "Algèbre:1 Deux:1");
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0, false); }), u"Article inexistant");
}

// ---- The programmes

const char cProgrammes[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROGRAMMES>
  <NIVEAU Libelle="6ème">
    <MATIERE Libelle="Mathématiques" TitreProgramme="Mathématiques, cycle 3">
      <!-- chapters, parts, notions, sub-notions -->
      <THEME Libelle="Nombres">
        <PARTIE Libelle="Fractions">
          <NOTION Libelle="Simples" Descriptif="Partage&#10;Quotient"/>
          <NOTION Libelle="Décimales">
            <DETAIL Libelle="Dixièmes"/>
            <DETAIL Libelle="Centièmes" Descriptif="Un   deux"/>
          </NOTION>
        </PARTIE>
        <PARTIE Libelle="">
          <NOTION Libelle="Calcul mental"/>
        </PARTIE>
      </THEME>
    </MATIERE>
    <MATIERE Libelle="Français" TitreProgramme="Français, cycle 3">
      <THEME Libelle="Lire"/>
    </MATIERE>
  </NIVEAU>
  <NIVEAU Libelle="5ème">
    <MATIERE Libelle='Arts "plastiques"' TitreProgramme="Arts plastiques, cycle 4"/>
  </NIVEAU>
  <NIVEAU Libelle="6ème">
    <MATIERE Libelle="Sans titre"><THEME/></MATIERE>
  </NIVEAU>
</PROGRAMMES>
)";

class Programmes : public Dossiers {
 protected:
  void SetUp() override {
    Dossiers::SetUp();
    Fichier = std::filesystem::temp_directory_path() /
              ("ProgrammesEssai" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".xml");
    std::ofstream(Fichier, std::ios::binary) << cProgrammes;
    Service->SetFichierProgrammes(DepuisUtf8(Fichier.string()));
  }
  void TearDown() override {
    std::filesystem::remove(Fichier);
    Dossiers::TearDown();
  }
  std::vector<std::string> Matieres(uint32_t ANiveau) {
    std::vector<std::string> matieres;
    for (const TStringMatiereProgramme& m : S->ListeMatieres(ANiveau))
      matieres.push_back(VersUtf8(m.Libelle) + "/" + VersUtf8(m.TitreProgramme));
    return matieres;
  }

  std::filesystem::path Fichier;
};

TEST_F(Programmes, LesNiveauxEtLesMatieresSontCeuxDuFichier) {
  EXPECT_EQ(Matieres(Niveau), (std::vector<std::string>{"Mathématiques/Mathématiques, cycle 3",
                                                        "Français/Français, cycle 3", "Sans titre/"}));
  EXPECT_EQ(S->ListeNiveaux(), (TStringDynArray{u"6ème", u"6ème"}));
  Service->SetFichierProgrammes(u"/nexiste/pas/Programmes.xml");
  EXPECT_TRUE(S->ListeMatieres(Niveau).empty());
  EXPECT_TRUE(S->ListeNiveaux().empty());
  uint32_t ignore = 0;
  S->AjouterProgramme(P1, Niveau, u"Mathématiques");
  EXPECT_EQ(Arbre(P1), "");
  (void)ignore;
}

TEST_F(Programmes, LeProgrammeDUneMatiereDevientUnDossierRacineEnDernier) {
  Racines(1);
  S->AjouterProgramme(P1, Niveau, u"Mathématiques");
  // A notion with sub-notions gives one content per sub-notion and none for
  // itself; a part without label gives its contents to its chapter; a
  // two-line description becomes one "<br/>".
  EXPECT_EQ(Arbre(P1),
            "A:1 Mathématiques, cycle 3[Nombres[Fractions{Simples=Partage<br/>Quotient,Dixièmes,Centièmes=Un   deux}]"
            "{Calcul mental}]:2");
}

TEST_F(Programmes, UneMatiereInconnueOuUnLibelleAvecGuillemetNeDonnentRien) {
  const std::string avant = Etat();
  for (const char16_t* matiere : {u"Physique", u"Mathématiques\"] | //MATIERE[@Libelle=\"Français",
                                  u"Mathématiques\" or \"1\"=\"1", u"Arts \"plastiques\""}) {
    S->AjouterProgramme(P1, Niveau, matiere);
    EXPECT_EQ(Etat(), avant) << VersUtf8(matiere);
  }
  S->AjouterProgramme(0, Niveau, u"Mathématiques");
  S->AjouterProgramme(999, Niveau, u"Mathématiques");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Programmes, UnNoeudSansLibelleAnnuleLImport) {
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { S->AjouterProgramme(P1, Niveau, u"Sans titre"); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
}

TEST(ProgrammesOfficiels, UnDescriptifGardeSesBlancsEtSesLignesDeviennentDesBr) {
  EXPECT_EQ(ProgrammesOfficiels::DescriptifEnHtml(u"a\r\nb\nc\rd  e"), u"a<br/>b<br/>c<br/>d  e");
  EXPECT_EQ(ProgrammesOfficiels::DescriptifEnHtml(u"\n"), u"<br/>");
}

}  // namespace ServicesDossiersProgressionTest
