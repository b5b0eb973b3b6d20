#include <gtest/gtest.h>

#include <string>

#include "domain/VlmClasse.h"
#include "domain/VlmStage.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "platform/Conversions.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace VlmStageTest {

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

uint32_t Stage(TBaseCouranteEssai& ABase, uint32_t AEleve, TypeEtatStage AEtat, TDateTime AInterruption = 0) {
  TypeStage stage{};
  stage.NumeroEleve = AEleve;
  stage.Etat = AEtat;
  stage.DateInterruption = AInterruption;
  stage.SujetDetaille = u"Accueil\r\ndes clients";
  return CreerLigne(*ABase->XiStage(), stage);
}

void Dates(TBaseCouranteEssai& ABase, uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
  TypeDatesStage dates{};
  dates.NumeroStage = AStage;
  dates.DateDebut = ADebut;
  dates.DateFin = AFin;
  CreerLigne(*ABase->XiDatesStage(), dates);
}

TEST(TChaineStage, PeriodesAvantEtPendantLAnnee) {
  TBaseCouranteEssai base(0);
  const uint32_t stage = Stage(base, base.Eleve(u"Durand"), ST_EnCours);
  Dates(base, stage, EncodeDate(2025, 6, 2), EncodeDate(2025, 6, 13));
  Dates(base, stage, EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 13));
  EXPECT_EQ(Texte(TChaineStage::StrPeriode(stage, false, true)), "du 02/06 au 13/06; du 02/03 au 13/03");
  EXPECT_EQ(Texte(TChaineStage::StrPeriodeAnneeCourante(stage, true, true)), "du 02/03/26 au 13/03/26");
  EXPECT_EQ(Texte(TChaineStage::StrPeriodeAnneePrecedente(stage, false, true)), "du 02/06 au 13/06");
}

TEST(TChaineStage, SuffixeDInterruption) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t sansDate = Stage(base, eleve, ST_Interrompu);
  const uint32_t date = Stage(base, eleve, ST_Interrompu, EncodeDate(2026, 3, 5));
  Dates(base, sansDate, EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 13));
  EXPECT_EQ(Texte(TChaineStage::StrPeriode(sansDate, false, true)), "du 02/03 au 13/03 (Interrompu le )");
  EXPECT_EQ(Texte(TChaineStage::StrPeriode(sansDate, false, false)), "du 02/03 au 13/03");
  EXPECT_EQ(Texte(TChaineStage::StrPeriode(date, false, true)), " (Interrompu le 05/03)");
  EXPECT_EQ(Texte(TChaineStage::StrDateInterruption(date, true)), "05/03/26");
  EXPECT_EQ(Texte(TChaineStage::StrEtat(date)), "Interrompu");
  EXPECT_EQ(Texte(TChaineStage::StrSujetDetaille(date, true)), "Accueil des clients");
  EXPECT_EQ(Texte(TChaineStage::StrSujetDetaille(99, true)), "");
  EXPECT_ANY_THROW(TChaineStage::StrPeriode(99, false, true));
}

TEST(TStage, AuMoinsUnStageNonInterrompu) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  EXPECT_FALSE(TStage::LEleveAAuMoinsUnStageNonInterrompu(eleve));
  Stage(base, eleve, ST_Interrompu);
  Stage(base, eleve, ST_Interrompu);
  EXPECT_FALSE(TStage::LEleveAAuMoinsUnStageNonInterrompu(eleve));
  Stage(base, eleve, ST_AVenir);
  EXPECT_TRUE(TStage::LEleveAAuMoinsUnStageNonInterrompu(eleve));
  EXPECT_FALSE(TStage::SuppressionArticleImpossible(1));
}

TEST(TTypeDeStage, UnTypeDUneOffreNeSeSupprimePas) {
  TBaseCouranteEssai base(0);
  TypeTypeDeStage type{};
  type.Libelle = u"Observation";
  const uint32_t offert = CreerLigne(*base->XiTypeDeStage(), type);
  type.Libelle = u"Découverte";
  const uint32_t libre = CreerLigne(*base->XiTypeDeStage(), type);
  TypeOffreDeStage offre{};
  offre.NumeroTypeDeStage = offert;
  CreerLigne(*base->XiOffreDeStage(), offre);
  EXPECT_TRUE(TTypeDeStage::SuppressionArticleImpossible(offert));
  EXPECT_FALSE(TTypeDeStage::SuppressionArticleImpossible(libre));
  EXPECT_EQ(TexteTableauEssai(TTypeDeStage::GetListeArticleSelonLibelle().VersTableau()),
            TexteTableauEssai({libre, offert}));
  TypeSessionDeStage session{};
  session.Libelle = u"Printemps";
  session.NumeroTypeDeStage = libre;
  const uint32_t printemps = CreerLigne(*base->XiSessionDeStage(), session);
  EXPECT_TRUE(TTypeDeStage::ArticleReference(libre));
  EXPECT_EQ(Texte(TSessionDeStage::StrTypeDeStage(printemps)), "Découverte");
}

TEST(TChaineStage, FormationEtFiliereDeLEleve) {
  TBaseCouranteEssai base(0);
  TypeMEF mef{};
  mef.Libelle = u"3EME";
  mef.LibelleLong = u"Troisième générale";
  TypeFiliere filiere{};
  filiere.LibelleCourt = u"GEN";
  TypeClasse classe{};
  classe.Nom = u"3A";
  classe.NumeroFiliere = CreerLigne(*base->XiFiliere(), filiere);
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  TypeEleve eleve{};
  eleve.Nom = u"Durand";
  eleve.ScolariteActive.NumeroMEF = CreerLigne(*base->XiMEF(), mef);
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  base.Appartenance(TypeGenreRessource::Classe, numeroClasse, numeroEleve, EncodeDate(2025, 9, 1),
                    EncodeDate(2026, 7, 3));
  const uint32_t stage = Stage(base, numeroEleve, ST_EnCours);
  const uint32_t sansEleve = Stage(base, 0, ST_EnCours);
  EXPECT_EQ(Texte(TChaineStage::StrFormationEleve(stage)), "Troisième générale");
  EXPECT_EQ(Texte(TChaineStage::StrFiliereEleve(stage)), "GEN");
  EXPECT_EQ(Texte(TChaineStage::StrClasseEleve(stage)), "3A");
  EXPECT_EQ(Texte(TChaineStage::StrFormationEleve(sansEleve)), "");
  EXPECT_EQ(Texte(TChaineStage::StrFiliereEleve(sansEleve)), "");
  EXPECT_EQ(Texte(TChaineStage::StrPortableEleve(sansEleve)), "");
}

TEST(TChaineStage, ProfesseursPrincipauxALaFinPuisAuDebutDeLAnnee) {
  TBaseCouranteEssai base(0);
  const uint32_t martin = base.Professeur(u"Martin");
  const uint32_t classe = base.Classe(u"3A", 0, martin);
  const uint32_t eleve = base.Eleve(u"Durand");
  // Left the class in the winter: nobody at the year's end, Martin at its
  // start.
  base.Appartenance(TypeGenreRessource::Classe, classe, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 1, 31));
  const uint32_t stage = Stage(base, eleve, ST_EnCours);
  const Chaine auDebut = TClasse::StrProfesseursPrincipauxDeLEleve(eleve, EncodeDate(2025, 9, 1));
  EXPECT_NE(Texte(auDebut), "Sans");
  EXPECT_EQ(Texte(TClasse::StrProfesseursPrincipauxDeLEleve(eleve, EncodeDate(2026, 7, 3))), "Sans");
  EXPECT_EQ(Texte(TChaineStage::StrProfPrincipalEleve(stage)), Texte(auDebut));
}

uint32_t Entreprise(TBaseCouranteEssai& ABase) {
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"12 rue des Lilas";
  coordonnees.Adresse2 = u"Bâtiment B";
  coordonnees.Adresse3 = u"Zone nord";
  coordonnees.Adresse4 = u"Porte 3";
  coordonnees.CodePostal = u"75011";
  coordonnees.TelephoneFixe = u"0102030405";
  coordonnees.AutreTelephone = u"0607080910";
  TypeVille ville{};
  ville.Libelle = u"Paris";
  coordonnees.NumeroVille = CreerLigne(*ABase->XiVille(), ville);
  TypePays pays{};
  pays.Code = u"FR";
  pays.Nom = u"France";
  coordonnees.NumeroPays = CreerLigne(*ABase->XiPays(), pays);
  TypeEntreprise entreprise{};
  entreprise.RaisonSociale = u"Boulangerie Morel";
  entreprise.NumeroCoordonnees = CreerLigne(*ABase->XiCoordonnees(), coordonnees);
  return CreerLigne(*ABase->XiEntreprise(), entreprise);
}

// Each company text by record and by number; the record need not be stored.
TEST(TChaineStage, TextesDeLEntrepriseParArticleEtParNumero) {
  TBaseCouranteEssai base(0);
  TypeStage fiche{};
  fiche.NumeroEntreprise = Entreprise(base);
  fiche.SujetDetaille = u"Vente";
  const uint32_t stage = CreerLigne(*base->XiStage(), fiche);
  using TTexte = Chaine (*)(const TypeStage&);
  using TTexteNumero = Chaine (*)(uint32_t);
  struct TCas {
    TTexte ParArticle;
    TTexteNumero ParNumero;
    std::string Attendu;
  };
  const TCas cas[] = {
      {&TChaineStage::StrAdresse1, &TChaineStage::StrAdresse1, "12 rue des Lilas"},
      {&TChaineStage::StrAdresse2, &TChaineStage::StrAdresse2, "Bâtiment B"},
      {&TChaineStage::StrAdresse3, &TChaineStage::StrAdresse3, "Zone nord"},
      {&TChaineStage::StrAdresse4, &TChaineStage::StrAdresse4, "Porte 3"},
      {&TChaineStage::StrCodePostal, &TChaineStage::StrCodePostal, "75011"},
      {&TChaineStage::StrVille, &TChaineStage::StrVille, "Paris"},
      {&TChaineStage::StrPays, &TChaineStage::StrPays, "France"},
      {&TChaineStage::StrFixe, &TChaineStage::StrFixe, "01 02 03 04 05"},
      {&TChaineStage::StrFax, &TChaineStage::StrFax, "06 07 08 09 10"},
      {&TChaineStage::StrEntreprise, &TChaineStage::StrEntreprise, "Boulangerie Morel"},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(Texte(c.ParArticle(fiche)), c.Attendu);
    EXPECT_EQ(Texte(c.ParNumero(stage)), c.Attendu);
    EXPECT_EQ(Texte(c.ParNumero(99)), "");
  }
  TypeStage sansEntreprise{};
  EXPECT_EQ(Texte(TChaineStage::StrAdresse1(sansEntreprise)), "");
  EXPECT_EQ(Texte(TChaineStage::StrFixe(sansEntreprise)), "");
}

TEST(TStage, AucunArticleParDefaut) {
  TBaseCouranteEssai base(0);
  TypeSujetDeStage sujet{};
  sujet.Libelle = u"Accueil";
  const uint32_t numeroSujet = CreerLigne(*base->XiSujetDeStage(), sujet);
  TypeStage stage{};
  stage.NumeroSujetDeStage = numeroSujet;
  const uint32_t numeroStage = CreerLigne(*base->XiStage(), stage);
  EXPECT_FALSE(TSujetDeStage::EstUnArticleParDefaut(sujet));
  EXPECT_FALSE(TSujetDeStage::EstUnArticleParDefaut(numeroSujet));
  EXPECT_FALSE(TStage::EstUnArticleParDefaut(stage));
  EXPECT_FALSE(TStage::EstUnArticleParDefaut(numeroStage));
  EXPECT_FALSE(TStage::ArticleReference(numeroStage));
  EXPECT_EQ(TStage::GetNumeroEntrepriseParDefaut(), 0u);
  // The subject is used by an internship: not deletable, though not built in.
  EXPECT_TRUE(TSujetDeStage::SuppressionArticleImpossible(numeroSujet));
  EXPECT_FALSE(TSujetDeStage::SuppressionArticleImpossible(99));
}

}  // namespace VlmStageTest
