// The report templates: defaults of a new template (texts, flags, foot
// blocks, header), the reference to the headers, protection of the built-in
// template and the recognition of its label.
#include "tables/structure/TableTrv_MaquetteReleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_MaquetteReleveTest {

namespace {

using enum TypeOrigineCreationMaquetteReleve;

TEST(TableTrv_MaquetteReleve, UneNouvelleMaquetteReprendLesTextesEtAffichagesParDefaut) {
  TBaseNiveauxEssai base;
  base.CreerEntete(u"Secondaire", false);
  const uint32_t principal = base.CreerEntete(u"Principal", true);
  TypeMaquetteReleve maquette;
  maquette.OrigineCreation = OCMR_Pre_Standard;
  maquette.AfficherPunition = Boolean(true);
  maquette.TexteMention = u"reste";
  base.MaquettesReleve->InitialiserArticle(maquette);
  EXPECT_EQ(maquette.OrigineCreation, OCMR_Utilisateur);
  EXPECT_EQ(Utf8Niveaux(maquette.TitreReleve), "Relevé du <<Période>>");
  EXPECT_EQ(Utf8Niveaux(maquette.NomEntete), "MORVANE KELSA");
  EXPECT_EQ(Utf8Niveaux(maquette.NomSignataire), "Le Chef d'établissement");
  EXPECT_EQ(Utf8Niveaux(maquette.NomCoSignataire), "Le Chef d'Etablissement-Adjoint");
  EXPECT_TRUE(maquette.TexteMention.empty());
  EXPECT_TRUE(maquette.Libelle.empty());
  EXPECT_EQ(maquette.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(maquette.NumeroEntete, principal);
  for (const TypeEsthetiqueReleve& esthetique : maquette.EsthetiqueReleve) {
    EXPECT_FALSE(esthetique.AvecCadre);
    EXPECT_EQ(esthetique.CouleurFond, 0xFFFFFF);
  }

  // The flags shown by default, every other one hidden.
  const Boolean TypeMaquetteReleve::*const kAffiches[] = {&TypeMaquetteReleve::AfficherEnteteEtablissement,
                                                          &TypeMaquetteReleve::AfficherNaissance,
                                                          &TypeMaquetteReleve::AfficherEffectif,
                                                          &TypeMaquetteReleve::AfficherCommentaire,
                                                          &TypeMaquetteReleve::AfficherCoefficients,
                                                          &TypeMaquetteReleve::AfficherAbsence,
                                                          &TypeMaquetteReleve::AfficherRetard,
                                                          &TypeMaquetteReleve::OrientationPortrait};
  int32_t nbVrais = 0;
  const TTypeInfo& info = TypeInfo_TypeMaquetteReleve;
  for (int32_t i = 0; i < info.NombreChamps; ++i) {
    const TChampTypeInfo& champ = info.Champs[i];
    if (champ.Type != &TypeInfo_Boolean) continue;
    const auto* valeur = reinterpret_cast<const Boolean*>(reinterpret_cast<const uint8_t*>(&maquette) + champ.Offset);
    if (*valeur) ++nbVrais;
  }
  EXPECT_EQ(nbVrais, static_cast<int32_t>(std::size(kAffiches)));
  for (const auto champ : kAffiches) EXPECT_TRUE(maquette.*champ);
  EXPECT_FALSE(maquette.AfficherSignature);
  EXPECT_FALSE(maquette.AfficherNomCoSignataire);
  EXPECT_FALSE(maquette.AfficherCoSignature);
}

TEST(TableTrv_MaquetteReleve, SansEntetePrincipalLaMaquetteNeTrouveAucunEntete) {
  TBaseNiveauxEssai base;
  TypeMaquetteReleve maquette;
  base.MaquettesReleve->InitialiserArticle(maquette);
  EXPECT_EQ(maquette.NumeroEntete, 0u);
  // The header is required.
  maquette.Libelle = u"Sans entête";
  EXPECT_THROW(base.MaquettesReleve->Creer(maquette), EExceptionReferencementInvalide);
  maquette.NumeroEntete = 5;
  EXPECT_THROW(base.MaquettesReleve->Creer(maquette), EExceptionReferencementInvalide);
}

TEST(TableTrv_MaquetteReleve, LEnteteDUneMaquetteNePeutEtreSupprime) {
  TBaseNiveauxEssai base;
  const uint32_t principal = base.CreerEntete(u"Principal", true);
  const uint32_t autre = base.CreerEntete(u"Annexe", false);
  const uint32_t premiere = base.CreerMaquette(u"Trimestre");
  TypeMaquetteReleve maquette;
  base.MaquettesReleve->LireArticle(premiere, maquette);
  maquette.NumeroEntete = autre;
  base.MaquettesReleve->Modifier(premiere, maquette);
  const uint32_t seconde = base.CreerMaquette(u"Semestre");
  EXPECT_EQ(NumerosIndexNiveaux(base.MaquettesReleve->FIndexNumeroEntete), "[2, 1]");
  EXPECT_NE(principal, autre);
  EXPECT_THROW(base.Entetes->Supprimer(autre), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.MaquettesReleve->Supprimer(premiere));
  EXPECT_TRUE(base.Entetes->Supprimer(autre));
  EXPECT_NE(seconde, 0u);
}

TEST(TableTrv_MaquetteReleve, SeulesLesMaquettesDesUtilisateursChangent) {
  TBaseNiveauxEssai base;
  base.CreerEntete(u"Principal", true);
  const uint32_t standard = base.CreerMaquette(u"Standard", OCMR_Pre_Standard);
  const uint32_t utilisateur = base.CreerMaquette(u"Mensuel");
  EXPECT_FALSE(base.MaquettesReleve->EstModifiable(standard));
  EXPECT_FALSE(base.MaquettesReleve->EstSupprimable(standard));
  EXPECT_TRUE(base.MaquettesReleve->EstModifiable(utilisateur));
  EXPECT_TRUE(base.MaquettesReleve->EstSupprimable(utilisateur));
  EXPECT_FALSE(base.MaquettesReleve->EstModifiable(30));
  EXPECT_EQ(NumerosIndexNiveaux(base.MaquettesReleve->FIndexOrigineCreation), "[1]");
  EXPECT_THROW(base.CreerMaquette(u"Autre standard", OCMR_Pre_Standard), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerMaquette(u"Mensuel"), EExceptionCreationImpossible);
}

TEST(TableTrv_MaquetteReleve, LaMaquetteStandardEnregistreeResteApresViderEtRollback) {
  TBaseNiveauxEssai base;
  base.CreerEntete(u"Principal", true);
  EXPECT_EQ(base.MaquettesReleve->NumeroMaquetteStandard(), 0u);
  base.MaquettesReleve->DebuterTransaction();
  const uint32_t standard = base.CreerMaquette(u"Standard", OCMR_Pre_Standard);
  base.MaquettesReleve->SetNumeroMaquetteStandard(standard);
  base.MaquettesReleve->Rollback();
  EXPECT_EQ(base.MaquettesReleve->NbArticles(), 0u);
  EXPECT_EQ(base.MaquettesReleve->NumeroMaquetteStandard(), standard);
  base.MaquettesReleve->Vider();
  EXPECT_EQ(base.MaquettesReleve->NumeroMaquetteStandard(), standard);
}

TEST(TableTrv_MaquetteReleve, ReconnaitLeLibelleStandard) {
  const struct {
    const char16_t* Libelle;
    bool Standard;
  } kCas[] = {{u"Standard", true},    {u"  standard ", true}, {u"STANDARD", true},
              {u"Standard 2", false}, {u"Stándard", false},   {u"", false}};
  for (const auto& c : kCas) EXPECT_EQ(TXiMaquetteReleve::EstLibelleStandard(c.Libelle), c.Standard);
}

}  // namespace

}  // namespace TableTrv_MaquetteReleveTest
