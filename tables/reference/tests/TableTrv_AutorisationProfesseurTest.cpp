// The teacher permission profiles: the permissions of a new profile, the
// protection of the two built-in profiles and their lookup by origin.
#include <gtest/gtest.h>

#include <cstring>

#include "datacore/ExceptionsXi.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/reference/tests/AutorisationsProfesseurEssai.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_AutorisationProfesseurTest {

TEST(TableTrv_AutorisationProfesseur, PermissionsDUnNouveauProfil) {
  TBaseListesEssai base;
  TypeAutorisationProfesseur r;
  r.Ident = 8;
  r.OrigineCreation = OCAPr_Pre_Profil2;
  r.Libelle = u"x";
  std::memset(static_cast<void*>(&r.AutTessarin), 1, sizeof r.AutTessarin);
  std::memset(static_cast<void*>(&r.AutModeEnseignant), 1, sizeof r.AutModeEnseignant);
  std::memset(static_cast<void*>(&r.AutInternet), 1, sizeof r.AutInternet);
  r.AutQel = {1, 2, 3};
  r.DelaiDeconnexion = 5;
  r.OngletsPublies.Inclure(Onglet_Agenda);
  base.B->Autorisations->InitialiserArticle(r);

  EXPECT_EQ(r.Ident, 0u);
  EXPECT_EQ(r.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(r.Libelle.empty());
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationTessarin, &r.AutTessarin),
            "SaisieNotes CreationSousService AccesAssistantSaisie "
            "AccesCorrecteurOrthographique");
  const std::string competences =
      "AutCompetence.SaisirCompetences AutCompetence.SaisirPilier1 "
      "AutCompetence.SaisirNiveauA2 "
      "AutCompetence.SaisirPilier3 AutCompetence.SaisirPilier4 "
      "AutCompetence.SaisirPilier5 "
      "AutCompetence.SaisirPilier6 AutCompetence.SaisirPilier7 "
      "AutCompetence.SaisirPilierPerso "
      "AutCompetence.SaisirEvaluations";
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &r.AutModeEnseignant),
            "SaisieNotes CreationSousService AccesPhotoEleve AccesAssistantSaisie "
            "AccesCorrecteurOrthographique "
            "AutCahierDeTexte.SaisieCahierDeTexte AutCahierDeTexte.JoindreDocument "
            "AutCahierDeTexte.TailleMaxDocJoint=5000 "
            "AutProfPrincipal.ModifPhotoEleve AccesNotesEtDevoirs "
            "ModifierFicheService " +
                competences);
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &r.AutInternet),
            "SaisieNotes AccesAssistantSaisie AutCahierDeTexte.SaisieCahierDeTexte "
            "AutCahierDeTexte.JoindreDocument "
            "AutCahierDeTexte.TailleMaxDocJoint=5000 AccesNotesEtDevoirs "
            "ModifierFicheService " +
                competences);
  EXPECT_TRUE(r.AutQel.empty());
  EXPECT_TRUE(r.DeconnexionAuto);
  EXPECT_EQ(r.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(r.OngletsPublies.EstVide());
}

TEST(TableTrv_AutorisationProfesseur, ProfilsIntegresProtegesEtRetrouvesParOrigine) {
  TBaseListesEssai base;
  TXiAutorisationProfesseur* table = base.B->Autorisations;
  EXPECT_EQ(table->GetAutorisationPreProfil1(), 0u);
  EXPECT_EQ(table->GetAutorisationPreProfil2(), 0u);
  const uint32_t profil2 =
      base.CreerAutorisation(LoadResString(LibelleAutorisationProfesseur2).c_str(), OCAPr_Pre_Profil2);
  const uint32_t profil1 =
      base.CreerAutorisation(LoadResString(LibelleAutorisationProfesseur1).c_str(), OCAPr_Pre_Profil1);
  const uint32_t utilisateur = base.CreerAutorisation(u"Remplaçants", OCAPr_Utilisateur);
  EXPECT_EQ(table->GetAutorisationPreProfil1(), profil1);
  EXPECT_EQ(table->GetAutorisationPreProfil2(), profil2);
  EXPECT_EQ(table->NumeroAutorisationDeOrigine(OCAPr_Utilisateur), 0u);
  EXPECT_EQ(table->NumeroAutorisationDeOrigine(static_cast<TypeOrigineCreationAutorisationProfesseur>(3)), 0u);
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[2, 1]");

  const struct {
    const char* nom;
    uint32_t numero;
    bool permis;
  } cas[] = {{"profil 1", profil1, false},
             {"profil 2", profil2, false},
             {"utilisateur", utilisateur, true},
             {"inexistant", 99, false},
             {"zéro", 0, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(table->EstModifiable(c.numero), c.permis) << c.nom;
    EXPECT_EQ(table->EstSupprimable(c.numero), c.permis) << c.nom;
  }
  EXPECT_THROW(base.CreerAutorisation(u"Profil 1 bis", OCAPr_Pre_Profil1), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerAutorisation(u"Profil 1", OCAPr_Utilisateur), EExceptionCreationImpossible);
}

TEST(TableTrv_AutorisationProfesseur, LesLibellesDesProfilsIntegres) {
  EXPECT_EQ(VersUtf8(LoadResString(LibelleAutorisationProfesseur1)), "Profil 1");
  EXPECT_EQ(VersUtf8(LoadResString(LibelleAutorisationProfesseur2)), "Profil 2");
}

TEST(TableTrv_AutorisationProfesseur, LeBlocDuProduitDEmploiDuTempsEstGardeTelQuel) {
  TBaseListesEssai base;
  TXiAutorisationProfesseur* table = base.B->Autorisations;
  TypeAutorisationProfesseur r;
  table->InitialiserArticle(r);
  r.Libelle = u"Avec bloc";
  r.AutQel = {0x00, 0xFF, 0x10, 0x00};
  r.OngletsPublies.FOctets[9] = 0xF0;  // the bits after the last tab
  const uint32_t numero = table->Creer(r);
  TypeAutorisationProfesseur lu;
  table->LireArticle(numero, lu);
  EXPECT_EQ(lu.AutQel, (TypeAutorisationQel{0x00, 0xFF, 0x10, 0x00}));
  EXPECT_EQ(lu.OngletsPublies.FOctets[9], 0xF0);
}

TEST(TableTrv_AutorisationProfesseur, AucuneSaisieCompetence) {
  const TypeSaisiesCompetence aucune = TXiAutorisationProfesseur::AucuneSaisieCompetence();
  EXPECT_EQ(aucune.size(), 9u);
  for (Boolean b : aucune) EXPECT_FALSE(b);
}

}  // namespace TableTrv_AutorisationProfesseurTest
