// The business checks of the subjects, of the establishments of the base
// and of the exam series, and the own corrector of a base establishment's
// establishment, over the generated school base read anew for each case
// with the product's local services: each fault reported under 13 with its
// text and repaired through the services, then 12 finding nothing (or,
// where the check may not choose, what is left).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "verification/VerificationsTrv_MatieresEtablissements.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_MatieresEtablissementsTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::VerifierTable;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;
// A number that names no article of any table of the small base.
constexpr uint32_t cNumeroAbsent = 0x0FFFFFF0u;

const std::string cSeparateur = "---------------------------";

uint32_t DernierArticle(TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return numeros.Length() > 0 ? numeros[numeros.Length() - 1] : 0;
}

template <class TTable, class TRecord>
void Changer(TTable& ATable, uint32_t ANumero, const std::function<void(TRecord&)>& AChangement) {
  TRecord record;
  ATable.LireArticle(ANumero, record);
  AChangement(record);
  ATable.Modifier(ANumero, record);
}

}  // namespace

// The subjects' key (Libelle, Code) free of outer blanks and unique: a
// padded key is trimmed, or given the first free suffix on both fields when
// the trimmed key is another subject's; a rename the table refuses (the
// blank subject) is reported and the subject kept, never deleted.
TEST(MatieresEtablissements, CleDesMatieresSansEspaces) {
  struct TCas {
    const char* Nom;
    bool MatiereVide;  // the blank subject, else the last one
    // The padded key, from the other subject's (the first after the blank
    // one) or the subject's own.
    bool CleDeLAutre;
    const char16_t* AvantLibelle;
    const char16_t* ApresLibelle;
    const char16_t* AvantCode;
    const char16_t* ApresCode;
    bool SuffixeUnPris;   // a third subject holds the key with "_1"
    std::string Rapport;  // "{n}": the subject
    std::string RapportApres;
    std::string Libelle, Code;  // afterwards: "<autre>" stands for the other's
  };
  const std::string metier = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurMatiere)\r\n";
  const std::string espaces = "Le code ou libellé de la matière {n} contient des espaces";
  const std::string existe = "La matiere numéro {n} existe déjà sans espace";
  const std::string correction = "Correction Code ou/et Libelle pour la matière numéro {n}";
  const TCas cas[] = {
      {"sa clé, à blancs: rognée", false, false, u" ", u"", u"", u"\t", false, metier + espaces + "\r\n" + correction,
       "", "<soi>", "<soi>"},
      {"la clé d'une autre, à blancs: _1 sur les deux champs", false, true, u" ", u"  ", u"", u" ", false,
       metier + existe + "\r\n" + correction, "", "<autre>_1", "<autre>_1"},
      {"la clé d'une autre, _1 pris: _2", false, true, u"", u" ", u"", u" ", true,
       metier + existe + "\r\n" + correction, "", "<autre>_2", "<autre>_2"},
      {"la matière vide, à blancs: renommage refusé, gardée", true, false, u" ", u"", u"", u"", false,
       metier + espaces + "\r\n" + correction + "\r\n" + espaces +
           "\r\nLa clé de l'article numéro {n} (Table TXiMatiere) n'a pas pu être corrigée : l'article est conservé",
       metier + espaces, " ", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TXiMatiere& matieres = *B.Base().XiMatiere();
    const uint32_t matiere = c.MatiereVide ? matieres.GetNumeroMatiereVide() : DernierArticle(matieres);
    const uint32_t autre = matieres.GetNumeroMatiereVide() + 1;
    ASSERT_NE(matiere, autre);
    TypeMatiere cle;
    matieres.LireArticle(c.CleDeLAutre ? autre : matiere, cle);
    const std::string libelle = VersUtf8(cle.Libelle), code = VersUtf8(cle.Code);
    if (c.SuffixeUnPris) {
      TypeMatiere troisieme;
      matieres.InitialiserArticle(troisieme);
      troisieme.Libelle = cle.Libelle + u"_1";
      troisieme.Code = cle.Code + u"_1";
      ASSERT_NE(matieres.Creer(troisieme), 0u);
    }
    TypeMatiere matiereAvant;
    matieres.LireArticle(matiere, matiereAvant);
    matiereAvant.Libelle = c.AvantLibelle + cle.Libelle + c.ApresLibelle;
    matiereAvant.Code = c.AvantCode + cle.Code + c.ApresCode;
    ASSERT_TRUE(matieres.ModifierArticle(matiere, matiereAvant));
    const int32_t nombre = matieres.NbArticles();

    EXPECT_EQ(VerifierTable(B.Base(), u"TXiMatiere", cCorrection), AvecNumero(c.Rapport, matiere));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiMatiere", cDetection), AvecNumero(c.RapportApres, matiere));
    EXPECT_EQ(matieres.NbArticles(), nombre);
    TypeMatiere apres;
    ASSERT_TRUE(matieres.TryLireArticle(matiere, apres));
    const auto attendu = [&](std::string ATexte, const std::string& AValeur) {
      for (const char* marque : {"<soi>", "<autre>"})
        if (const size_t p = ATexte.find(marque); p != std::string::npos)
          ATexte.replace(p, std::strlen(marque), AValeur);
      return ATexte;
    };
    EXPECT_EQ(VersUtf8(apres.Libelle), attendu(c.Libelle, libelle));
    EXPECT_EQ(VersUtf8(apres.Code), attendu(c.Code, code));
  }
}

// A subject whose meta-subject is gone gets the default one of its label,
// in yellow; a subject without meta-subject (0) passes; the blank subject
// is not repaired (its broken reference is reported, never corrected).
TEST(MatieresEtablissements, MetaMatiereDesMatieres) {
  struct TCas {
    const char* Nom;
    bool MatiereVide;      // the blank subject, else the last one
    uint32_t MetaMatiere;  // written below the checks
    std::string Rapport;   // "{n}": the subject
    std::string RapportApres;
  };
  const std::string references =
      "DETECTION DE PROBLEMES DE REFERENCEMENTS\r\n" + cSeparateur + "\r\nTABLE TXiMatiere\r\n" + cSeparateur +
      "\r\nArticle numéro {n} :  TXiMatiere : (null_ok) NumeroMetaMatiere -> TXiMetaMatiere\r\n";
  const std::string metier = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurMatiere)\r\n";
  const TCas cas[] = {
      {"aucune méta-matière: passe", false, 0, "", ""},
      {"méta-matière disparue: signalée par les références, réparée", false, cNumeroAbsent,
       "DETECTION PROBLEMES !!\r\n" + references + "\r\n" + metier +
           "NumeroMetaMatiere incorrect (Table TXiMatiere ArticleNumero {n})",
       ""},
      {"méta-matière disparue de la matière vide: jamais réparée ici", true, cNumeroAbsent, references,
       "DETECTION PROBLEMES !!\r\n" + references + "\r\n" + metier +
           "TVerificateurMatiere - Article n°{n} non vérifié à cause d'erreurs de référencements\r\n"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TXiMatiere& matieres = *B.Base().XiMatiere();
    const uint32_t matiere = c.MatiereVide ? matieres.GetNumeroMatiereVide() : DernierArticle(matieres);
    ASSERT_NE(matiere, 0u);
    ASSERT_EQ(matieres.GetNumeroMetaMatiere(matiere), 0u);
    if (c.MetaMatiere != 0) InjecterValeur(&matieres, matiere, u"NumeroMetaMatiere", c.MetaMatiere);
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiMatiere", cCorrection), AvecNumero(c.Rapport, matiere));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiMatiere", cDetection), AvecNumero(c.RapportApres, matiere));
    if (c.Rapport.empty() || c.MatiereVide) {
      EXPECT_EQ(matieres.GetNumeroMetaMatiere(matiere), c.MetaMatiere);
      continue;
    }
    // The meta-subject of the subject's label, found or made.
    TypeMatiere apres;
    matieres.LireArticle(matiere, apres);
    TypeMetaMatiere metaMatiere{};
    ASSERT_TRUE(B.Base().XiMetaMatiere()->TryLireArticle(apres.NumeroMetaMatiere, metaMatiere));
    EXPECT_EQ(VersUtf8(metaMatiere.Libelle), VersUtf8(apres.Libelle));
    EXPECT_EQ(metaMatiere.CouleurMeta, 0x00FFFF);
  }
}

// The principal establishment of the base: a single secondary one is
// promoted; between two secondary ones the verification does not choose,
// both are reported and nothing changes. A base establishment whose
// establishment is gone is given a new blank one.
TEST(MatieresEtablissements, EtablissementsDeLaBase) {
  struct TCas {
    const char* Nom;
    std::function<void(TBaseXiVlm&, uint32_t)> Preparer;  // given the principal one
    std::string Rapport;                                  // "{n}": the principal one
    std::string RapportApres;                             // under 12, afterwards
    bool PrincipalApres;                                  // the first one is principal
  };
  const std::string aucun = "Aucun établissement principal";
  const std::string metier = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEtablissementBase)";
  const auto secondaire = [](TBaseXiVlm& B, uint32_t AEtablissement) {
    Changer<TXiEtablissementBase, TypeEtablissementBase>(*B.XiEtablissementBase(), AEtablissement,
                                                         [](TypeEtablissementBase& A) { A.Rang = Et_Secondaire; });
  };
  const auto ajouterSecondaire = [](TBaseXiVlm& B, uint32_t AEtablissement) {
    TypeEtablissementBase ligne;
    B.XiEtablissementBase()->LireArticle(AEtablissement, ligne);
    ligne.Rang = Et_Secondaire;
    ASSERT_NE(B.XiEtablissementBase()->Creer(ligne), 0u);
  };
  const TCas cas[] = {
      {"un principal: rien", [](TBaseXiVlm&, uint32_t) {}, "", "", true},
      {"un principal et un secondaire: rien", ajouterSecondaire, "", "", true},
      {"un seul, secondaire: promu", secondaire,
       metier + "\r\n" + aucun + "\r\nPromotion de l'établissement secondaire en établissement principal", "", true},
      {"deux secondaires: signalés tous deux, aucun promu",
       [&](TBaseXiVlm& B, uint32_t AEtablissement) {
         ajouterSecondaire(B, AEtablissement);
         secondaire(B, AEtablissement);
       },
       metier + "\r\n" + aucun + "\r\n" + aucun, metier + "\r\n" + aucun + "\r\n" + aucun, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TXiEtablissementBase& etablissements = *B.Base().XiEtablissementBase();
    ASSERT_EQ(etablissements.NbArticles(), 1);
    const uint32_t principal = etablissements.GetEtablissementPrincipal();
    ASSERT_NE(principal, 0u);
    c.Preparer(B.Base(), principal);
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiEtablissementBase", cCorrection), AvecNumero(c.Rapport, principal));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiEtablissementBase", cDetection), c.RapportApres);
    EXPECT_EQ(etablissements.GetEtablissementPrincipal(), c.PrincipalApres ? principal : 0u);
  }
}

// The own corrector of NumeroEtablissement: a new establishment without
// name, national number or use.
TEST(MatieresEtablissements, EtablissementDisparu) {
  TBaseScolaireVerifiee B;
  TXiEtablissementBase& etablissements = *B.Base().XiEtablissementBase();
  const uint32_t principal = etablissements.GetEtablissementPrincipal();
  const int32_t avant = B.Base().XiEtablissement()->NbArticles();
  InjecterValeur(&etablissements, principal, u"NumeroEtablissement", cNumeroAbsent);
  const std::string reference = "TXiEtablissementBase : NumeroEtablissement -> TXiEtablissement";
  EXPECT_EQ(
      VerifierTable(B.Base(), u"TXiEtablissementBase", cCorrection),
      AvecNumero("DETECTION DE PROBLEMES DE REFERENCEMENTS\r\n" + cSeparateur + "\r\nTABLE TXiEtablissementBase\r\n" +
                     cSeparateur + "\r\nArticle numéro {n} :  " + reference + "\r\n   " + reference +
                     " - Modification article effectuée (Table TXiEtablissementBase ArticleNumero {n})\r\n",
                 principal));
  EXPECT_EQ(VerifierTable(B.Base(), u"TXiEtablissementBase", cDetection), "");
  EXPECT_EQ(B.Base().XiEtablissement()->NbArticles(), avant + 1);
  TypeEtablissementBase ligne;
  etablissements.LireArticle(principal, ligne);
  TypeEtablissement etablissement;
  B.Base().XiEtablissement()->LireArticle(ligne.NumeroEtablissement, etablissement);
  EXPECT_EQ(VersUtf8(etablissement.Nom), "");
  EXPECT_EQ(VersUtf8(etablissement.NumeroRNE), "");
  EXPECT_TRUE(etablissement.Utilisation == TypeUtilisationsEtablissement());
}

}  // namespace VerificationsTrv_MatieresEtablissementsTest

namespace VerificationsTrv_MatieresEtablissementsTest {

namespace {

// Two exams may share a built-in origin only below the unique index of the
// origins: the index leaves the table for the case (its members, none
// here, stay as they were), the exams are put back to their origin before
// it comes back.
class TSansIndexDesOrigines {
 public:
  explicit TSansIndexDesOrigines(TXiExamenScolaire& AExamens) : FExamens(AExamens) {
    FExamens.RetirerHook(FExamens.FIndexOrigineCreation);
    TDynArray<uint32_t> numeros;
    FExamens.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeExamenScolaire examen;
      FExamens.LireArticle(numeros[i], examen);
      EXPECT_EQ(FExamens.FIndexOrigineCreation->RangDeNumero(numeros[i]), 0);
      FOrigines.push_back({numeros[i], examen.OrigineCreation});
    }
  }
  ~TSansIndexDesOrigines() {
    for (const auto& [numero, origine] : FOrigines) Origine(numero, origine);
    FExamens.AjouterHook(FExamens.FIndexOrigineCreation);
  }
  void Origine(uint32_t ANumero, TypeOrigineCreationExamenScolaire AOrigine) {
    TypeExamenScolaire examen;
    FExamens.LireArticle(ANumero, examen);
    examen.OrigineCreation = AOrigine;
    EXPECT_TRUE(FExamens.ModifierArticle(ANumero, examen));
  }

 private:
  TXiExamenScolaire& FExamens;
  std::vector<std::pair<uint32_t, TypeOrigineCreationExamenScolaire>> FOrigines;
};

}  // namespace

// Two exams of one built-in origin: the first examined becomes a user exam
// and the other keeps the origin; when the first may not change (a
// protected series), the refusal is reported and the second gives way.
TEST(MatieresEtablissements, ExamensDUneMemeOrigine) {
  struct TCas {
    const char* Nom;
    bool PremierProtege;
    std::string Rapport;  // "{1}", "{2}": the two exams
    TypeOrigineCreationExamenScolaire Premier, Second;
  };
  const std::string trop =
      "Trop d'articles préexistants de type OCES_Pre_BrevetST ! (Table TXiExamenScolaire ArticleNumero ";
  const std::string metier = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurExamenScolaire)\r\n";
  const TCas cas[] = {
      {"le premier examiné devient un examen d'utilisateur", false,
       metier + trop + "{1})\r\nModification article effectuée (Table TXiExamenScolaire ArticleNumero {1})",
       OCES_Utilisateur, OCES_Pre_BrevetST},
      {"le premier protégé: refus signalé, le second cède", true,
       metier + trop + "{1})\r\nModification article impossible (Table TXiExamenScolaire ArticleNumero {1})\r\n" +
           trop + "{2})\r\nModification article effectuée (Table TXiExamenScolaire ArticleNumero {2})",
       OCES_Pre_BrevetST, OCES_Utilisateur},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TXiExamenScolaire& examens = *B.Base().XiExamenScolaire();
    TDynArray<uint32_t> numeros;
    examens.GetNumerosArticles(numeros);
    ASSERT_GE(numeros.Length(), 2);
    const uint32_t premier = numeros[0];
    const uint32_t second = numeros[1];
    TSansIndexDesOrigines sansIndex(examens);
    sansIndex.Origine(premier, OCES_Pre_BrevetST);
    sansIndex.Origine(second, OCES_Pre_BrevetST);
    if (c.PremierProtege) examens.AjouterArticleProtege(premier);
    std::string attendu = c.Rapport;
    for (size_t p = attendu.find("{1}"); p != std::string::npos; p = attendu.find("{1}"))
      attendu.replace(p, 3, std::to_string(premier));
    for (size_t p = attendu.find("{2}"); p != std::string::npos; p = attendu.find("{2}"))
      attendu.replace(p, 3, std::to_string(second));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiExamenScolaire", cCorrection), attendu);
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiExamenScolaire", cDetection), "");
    TypeExamenScolaire examen;
    examens.LireArticle(premier, examen);
    EXPECT_EQ(examen.OrigineCreation, c.Premier);
    examens.LireArticle(second, examen);
    EXPECT_EQ(examen.OrigineCreation, c.Second);
  }
}

// The small service calls of the checks of the import subjects and of the
// rooms: True when the service of the base's list did it, False when it
// refused (here: an article that does not exist).
TEST(MatieresEtablissements, AppelsDesServicesDesMatieresGEPEtDesSalles) {
  TBaseScolaireVerifiee B;
  TBaseXiVlm& base = B.Base();
  TypeMatiereGEP ligne;
  base.XiMatiereGEP()->InitialiserArticle(ligne);
  ligne.Code = u"030201";
  ligne.Libelle = u"FRANCAIS";
  ligne.NumeroEtablissementBase = base.XiEtablissementBase()->GetEtablissementPrincipal();
  const uint32_t matiereGEP = base.XiMatiereGEP()->Creer(ligne);
  ASSERT_NE(matiereGEP, 0u);
  EXPECT_TRUE(VerificateurTrv_Matiere::ModifierCodeMatiereGEP(base, matiereGEP, u"030202"));
  EXPECT_TRUE(VerificateurTrv_Matiere::ModifierLibelleMatiereGEP(base, matiereGEP, u"LETTRES"));
  base.XiMatiereGEP()->LireArticle(matiereGEP, ligne);
  EXPECT_EQ(VersUtf8(ligne.Code), "030202");
  EXPECT_EQ(VersUtf8(ligne.Libelle), "LETTRES");
  EXPECT_FALSE(VerificateurTrv_Matiere::ModifierCodeMatiereGEP(base, cNumeroAbsent, u"0"));
  EXPECT_FALSE(VerificateurTrv_Matiere::ModifierLibelleMatiereGEP(base, cNumeroAbsent, u"X"));
  EXPECT_FALSE(VerificateurTrv_Matiere::SupprimerMatiereGEP(base, cNumeroAbsent, true));
  EXPECT_TRUE(VerificateurTrv_Matiere::SupprimerMatiereGEP(base, matiereGEP, true));
  EXPECT_FALSE(base.XiMatiereGEP()->ArticleExiste(matiereGEP));

  // A room of its own, which nothing uses.
  TypeSalle nouvelle;
  base.XiSalle()->InitialiserArticle(nouvelle);
  nouvelle.Nom = u"Salle d'essai";
  const uint32_t salle = base.XiSalle()->Creer(nouvelle);
  ASSERT_NE(salle, 0u);
  EXPECT_TRUE(VerificateurTrv_SaisiePrecision::ModifierNomSalle(base, salle, u"Salle renommée"));
  TypeSalle renommee;
  base.XiSalle()->LireArticle(salle, renommee);
  EXPECT_EQ(VersUtf8(renommee.Nom), "Salle renommée");
  EXPECT_FALSE(VerificateurTrv_SaisiePrecision::ModifierNomSalle(base, cNumeroAbsent, u"Salle"));
  EXPECT_FALSE(VerificateurTrv_SaisiePrecision::SupprimerSalle(base, cNumeroAbsent));
  EXPECT_TRUE(VerificateurTrv_SaisiePrecision::SupprimerSalle(base, salle));
  EXPECT_FALSE(base.XiSalle()->ArticleExiste(salle));
}

}  // namespace VerificationsTrv_MatieresEtablissementsTest
