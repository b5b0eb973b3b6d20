#include "tables/marks/TableTrv_Service.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_ServiceTest {

namespace {

// Two classes, a group, three teachers, a modern language with its oral and
// written sub-subjects, mathematics.
struct TServicesEssai : TServicesEtPeriodesEssai {
  TServicesEssai() {
    C1 = CreerClasse(u"3A");
    C2 = CreerClasse(u"3B");
    G = CreerGroupe(u"Latinistes");
    P1 = CreerProfesseur(u"Martin");
    P2 = CreerProfesseur(u"Bernard");
    P3 = CreerProfesseur(u"Petit");
    Anglais = CreerMatiere(u"ANG", true, 7);
    Maths = CreerMatiere(u"MATHS");
    Oral = CreerSousMatiere(Anglais, u"Oral");
    Ecrit = CreerSousMatiere(Anglais, u"Ecrit");
  }
  uint32_t C1, C2, G, P1, P2, P3, Anglais, Maths, Oral, Ecrit;
};

}  // namespace

TEST(TableTrv_Service, NouveauServiceAvecLesOptionsDeLaConfiguration) {
  TServicesEssai essai;
  TypeService s;
  s.NumeroClasse = 5;
  essai.Services->InitialiserArticle(s);
  EXPECT_EQ(s.GenreService, GS_Matiere);
  EXPECT_TRUE(s.Visible);
  EXPECT_TRUE(s.VisibleDansReleve);
  EXPECT_TRUE(s.AfficherProfResponsable);
  EXPECT_FALSE(s.EstPersonnalise);
  EXPECT_FALSE(s.EstIssuDeCoEnseignement);
  EXPECT_EQ(uint32_t{s.OrdreDansReleve}, 0xFFFFFFFFu);
  EXPECT_EQ(uint32_t{s.NumeroClasse}, 0u);
  EXPECT_EQ(uint32_t{s.NumeroSurMatiere}, 0u);
  // The configuration's defaults: True, True, True, False, ..., False, True, True, False.
  EXPECT_TRUE(s.AfficherSousMatiere);
  EXPECT_TRUE(s.AfficherMoyenneSousMatiere);
  EXPECT_TRUE(s.AvecMoyenneMatiere);
  EXPECT_FALSE(s.AppreciationParSousService);
  EXPECT_FALSE(s.AfficherToutProfSurLigneResponsable);
  EXPECT_TRUE(s.AfficherProfSousMatiere);
  EXPECT_TRUE(s.AfficherMatiereSousService);
  EXPECT_FALSE(s.AfficherMatiereProfSurMemeLigne);
  EXPECT_FALSE(s.Facultatif);

  TypeParametresServiceParDefaut defaut = essai.Configuration->GetParametresServiceParDefaut();
  defaut.AvecSousServices = false;
  defaut.AppreciationParSousService = true;
  defaut.ToutProfSurLigneResponsable = true;
  defaut.MatiereProfSurMemeLigne = true;
  defaut.ProfResponsable = false;
  essai.Configuration->SetParametresServiceParDefaut(defaut);
  essai.Services->InitialiserArticle(s);
  EXPECT_FALSE(s.AfficherSousMatiere);
  EXPECT_TRUE(s.AppreciationParSousService);
  EXPECT_TRUE(s.AfficherToutProfSurLigneResponsable);
  EXPECT_TRUE(s.AfficherMatiereProfSurMemeLigne);
  // The display of the teacher in charge is not taken from the block.
  EXPECT_TRUE(s.AfficherProfResponsable);
}

TEST(TableTrv_Service, RefusDesReferencesEtDesDoublons) {
  TServicesEssai essai;
  essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1);
  EXPECT_THROW(essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerService(GS_Matiere, essai.Anglais, essai.C2, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerService(GS_Matiere, essai.Anglais, essai.C2, 0, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerService(GS_Matiere, 0, essai.C2, 0, essai.P1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerService(GS_Matiere, essai.Anglais, 99, 0, essai.P1), EExceptionReferencementInvalide);
  // A sub-subject service names a sub-subject: subject 2 exists, sub-subject 3 does not.
  EXPECT_THROW(essai.CreerService(GS_SousMatiere, 3, essai.C1, 0, essai.P1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P1), 0u);
  EXPECT_EQ(essai.Services->NbArticles(), 2u);
}

TEST(TableTrv_Service, ServicesDeClasseEtDeGroupe) {
  TServicesEssai essai;
  const uint32_t classe = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1);
  const uint32_t groupe = essai.CreerService(GS_Matiere, essai.Maths, 0, essai.G, essai.P2);
  const uint32_t groupeClasse = essai.CreerService(GS_Matiere, essai.Maths, essai.C1, essai.G, essai.P2, groupe);
  const uint32_t sousGroupeClasse =
      essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, essai.G, essai.P2, groupeClasse);
  TXiService& s = *essai.Services;
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeClasse(essai.C1, false)), TexteNumerosServices({classe}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeClasse(essai.C1, true)),
            TexteNumerosServices({classe, groupeClasse, sousGroupeClasse}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesMatiereDeClasse(essai.C1, true)),
            TexteNumerosServices({classe, groupeClasse}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeGroupe(essai.G, false)), TexteNumerosServices({groupe}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeGroupe(essai.G, true)),
            TexteNumerosServices({groupe, groupeClasse, sousGroupeClasse}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeGroupeDeClasse(essai.G, essai.C1, false)),
            TexteNumerosServices({groupeClasse}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeGroupeDeClasse(essai.G, essai.C1, true)),
            TexteNumerosServices({groupeClasse, sousGroupeClasse}));
  EXPECT_TRUE(s.EstServiceDeGroupeDeClasse(groupeClasse));
  EXPECT_FALSE(s.EstServiceDeGroupeDeClasse(groupe));
  EXPECT_TRUE(s.EstServiceSansClasse(groupe));
  EXPECT_TRUE(s.EstServiceSansGroupe(classe));
  EXPECT_FALSE(s.EstServiceSansClasse(99));
  EXPECT_EQ(s.NumeroServiceDeGroupeSeul(groupeClasse), groupe);
  EXPECT_EQ(s.NumeroServiceDeGroupeSeul(groupe), 0u);
  EXPECT_EQ(s.NumeroServiceDeMemeGroupePourClasse(groupe, essai.C1), groupeClasse);
  EXPECT_EQ(s.NumeroServiceDeMemeGroupePourClasse(groupe, essai.C2), 0u);
}

TEST(TableTrv_Service, RecherchesParCle) {
  TServicesEssai essai;
  const uint32_t sciences = essai.CreerSurMatiere(u"Sciences");
  const uint32_t maths = essai.CreerService(GS_Matiere, essai.Maths, essai.C1, 0, essai.P1);
  const uint32_t anglais = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P2);
  const uint32_t oral = essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P2, anglais);
  essai.ModifierService(maths, [](TypeService& AService) {
    AService.NumeroSurMatiere = 1;
    AService.VolumeHoraire = 4;
  });
  TXiService& s = *essai.Services;
  EXPECT_EQ(s.NumeroService(GS_Matiere, essai.Maths, essai.C1, 0, essai.P1), maths);
  EXPECT_EQ(s.NumeroService(GS_Matiere, essai.Maths, essai.C1, 0, essai.P2), 0u);
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeMatiere(essai.Anglais)), TexteNumerosServices({anglais}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeSousMatiere(essai.Oral)), TexteNumerosServices({oral}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeGenre(GS_Matiere)), TexteNumerosServices({anglais, maths}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeProfesseur(essai.P2)), TexteNumerosServices({anglais, oral}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDeSurMatiere(sciences)), TexteNumerosServices({maths}));
  uint32_t trouve = 99;
  EXPECT_TRUE(s.TrouverServiceDeSousMatiere(essai.Oral, essai.C1, 0, essai.P2, trouve));
  EXPECT_EQ(trouve, oral);
  EXPECT_FALSE(s.TrouverServiceDeSousMatiere(essai.Ecrit, essai.C1, 0, essai.P2, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(s.NumeroMatiereDeService(oral), essai.Anglais);
  EXPECT_EQ(s.NumeroMatiereOuSousMatiere(oral), essai.Oral);
  EXPECT_EQ(s.NumeroMetaMatiereDeService(oral), 7u);
  EXPECT_TRUE(s.EstServiceDeLVE(oral));
  EXPECT_FALSE(s.EstServiceDeLVE(maths));
  EXPECT_EQ(s.NumeroClasseDeService(oral), essai.C1);
  EXPECT_EQ(s.NumeroProfesseurDeService(oral), essai.P2);
  EXPECT_EQ(s.VolumeHoraireDeService(maths), 4u);
  EXPECT_TRUE(s.EstServiceDeMatiere(maths));
  EXPECT_FALSE(s.EstServiceDeMatiere(oral));
  TypeService record;
  s.LireArticle(oral, record);
  EXPECT_FALSE(TableTrv_Service::EstServiceMatiere(record));
  TableTrv_Service::SetGenreService(record, GS_Matiere);
  EXPECT_TRUE(TableTrv_Service::EstServiceMatiere(record));
  EXPECT_EQ(TexteNumerosServices(s.NumerosMatieresDeProfesseur(essai.P2)), TexteNumerosServices({essai.Anglais}));
}

TEST(TableTrv_Service, UnServiceAbsentNeDonneRien) {
  TServicesEssai essai;
  TXiService& s = *essai.Services;
  uint32_t ordre = 1, ordreDans = 1, surMatiere = 1;
  EXPECT_EQ(s.NumeroServicePere(99), 0u);
  EXPECT_EQ(s.NumeroServiceRacine(99), 0u);
  EXPECT_EQ(s.NumeroServiceRattachement(99), 0u);
  EXPECT_EQ(s.NumeroMatiereDeService(99), 0u);
  EXPECT_EQ(s.VolumeHoraireDeService(99), 0u);
  EXPECT_EQ(s.NombreSousServices(99), 0);
  EXPECT_EQ(s.NumerosServicesFils(99).Count(), 0);
  EXPECT_EQ(s.NumerosServicesRattaches(99).Count(), 0);
  EXPECT_EQ(s.NumerosProfesseursDeService(99).Count(), 0);
  EXPECT_EQ(s.NumerosProfesseursCoEnseignement(99, true).Count(), 0);
  EXPECT_FALSE(s.EstEnCoEnseignement(99));
  EXPECT_FALSE(s.NEstPasSonProprePere(99));
  EXPECT_FALSE(s.EstProfesseurDuService(99, essai.P1));
  EXPECT_FALSE(s.GetRegroupementDeService(99, ordre, ordreDans, surMatiere));
  EXPECT_EQ(ordre + ordreDans + surMatiere, 0u);
  TypeService pere;
  pere.NumeroClasse = 3;
  EXPECT_FALSE(s.CopierServicePere(99, pere));
  EXPECT_EQ(uint32_t{pere.NumeroClasse}, 0u);
}

TEST(TableTrv_Service, PereRacineFilsEtRattachement) {
  TServicesEssai essai;
  const uint32_t racine = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1);
  // A subject service may name itself as its parent.
  essai.ModifierService(racine, [](TypeService& AService) { AService.IdentServicePere = AService.Ident; });
  const uint32_t fils = essai.CreerService(GS_Matiere, essai.Anglais, essai.C2, 0, essai.P1, racine);
  const uint32_t sousService = essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P1, racine);
  const uint32_t sansPere = essai.CreerService(GS_Matiere, essai.Maths, essai.C1, 0, essai.P2);
  const uint32_t rattache = essai.CreerService(GS_Matiere, essai.Maths, essai.C2, 0, essai.P2);
  const uint32_t identRacine = essai.IdentService(racine);
  TypeService record;
  essai.Services->LireArticle(rattache, record);
  record.IdentServiceRattachement = identRacine;
  essai.Services->Modifier(rattache, record);
  TXiService& s = *essai.Services;
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesFils(racine)), TexteNumerosServices({fils}));
  EXPECT_EQ(s.NumeroServiceRacine(sansPere), 0u);
  EXPECT_EQ(s.NumeroServiceRacine(sousService), racine);
  EXPECT_EQ(s.NumeroServiceRacine(racine), racine);
  EXPECT_EQ(s.NumeroServicePere(fils), racine);
  EXPECT_FALSE(s.NEstPasSonProprePere(racine));
  EXPECT_TRUE(s.NEstPasSonProprePere(fils));
  EXPECT_TRUE(s.NEstPasSonProprePere(sansPere));
  EXPECT_EQ(TexteNumerosServices(s.NumerosSousServices(racine)), TexteNumerosServices({sousService}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosSousServicesEtFils(racine)), TexteNumerosServices({sousService, fils}));
  EXPECT_EQ(s.NombreSousServices(racine), 1);
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesRattaches(racine)), TexteNumerosServices({rattache}));
  EXPECT_EQ(s.NumeroServiceRattachement(rattache), racine);
  TypeService pere;
  EXPECT_TRUE(s.LireServicePere(fils, pere));
  EXPECT_EQ(uint32_t{pere.Ident}, identRacine);
  EXPECT_FALSE(s.LireServicePere(sansPere, pere));
  // A service still named as a parent cannot be deleted.
  EXPECT_THROW(s.Supprimer(racine), Exception);
}

TEST(TableTrv_Service, SousServicesDUnGroupeDansUneClasse) {
  TServicesEssai essai;
  const uint32_t groupe = essai.CreerService(GS_Matiere, essai.Anglais, 0, essai.G, essai.P1);
  const uint32_t sousGroupe = essai.CreerService(GS_SousMatiere, essai.Oral, 0, essai.G, essai.P2, groupe);
  const uint32_t groupeC1 = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, essai.G, essai.P1, groupe);
  const uint32_t sousGroupeC1 =
      essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, essai.G, essai.P2, sousGroupe);
  essai.CreerService(GS_SousMatiere, essai.Oral, essai.C2, essai.G, essai.P2, sousGroupe);
  essai.ModifierService(groupe, [](TypeService& AService) { AService.VolumeHoraire = 3; });
  TXiService& s = *essai.Services;
  EXPECT_EQ(TexteNumerosServices(s.NumerosSousServices(groupe)), TexteNumerosServices({sousGroupe}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosSousServices(groupeC1)), TexteNumerosServices({sousGroupeC1}));
  EXPECT_EQ(s.VolumeHoraireDeService(groupeC1), 3u);
  EXPECT_EQ(TexteNumerosServices(s.NumerosSousServicesDeProfesseur(groupeC1, essai.P2)),
            TexteNumerosServices({sousGroupeC1}));
  EXPECT_EQ(s.NumerosSousServicesDeProfesseur(groupeC1, essai.P1).Count(), 0);
}

TEST(TableTrv_Service, CoEnseignement) {
  TServicesEssai essai;
  const uint32_t anglais = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1, 0, true);
  // A subject service that holds sub-services heads its tree.
  essai.ModifierService(anglais, [](TypeService& AService) { AService.IdentServicePere = AService.Ident; });
  const uint32_t oral = essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P2, anglais);
  const uint32_t ecrit = essai.CreerService(GS_SousMatiere, essai.Ecrit, essai.C1, 0, essai.P1, anglais);
  const uint32_t maths = essai.CreerService(GS_Matiere, essai.Maths, essai.C2, 0, essai.P3);
  TXiService& s = *essai.Services;
  EXPECT_TRUE(s.EstEnCoEnseignement(anglais));
  EXPECT_TRUE(s.EstEnCoEnseignement(oral));
  EXPECT_FALSE(s.EstEnCoEnseignement(maths));
  EXPECT_EQ(TexteNumerosServices(s.NumerosProfesseursCoEnseignement(anglais, true)),
            TexteNumerosServices({essai.P1, essai.P2}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosProfesseursCoEnseignement(anglais, false)), TexteNumerosServices({essai.P2}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosProfesseursCoEnseignement(oral, false)), TexteNumerosServices({essai.P2}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosProfesseursDeService(oral)), TexteNumerosServices({essai.P1, essai.P2}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosProfesseursDeService(maths)), TexteNumerosServices({essai.P3}));
  EXPECT_TRUE(s.EstProfesseurDuService(anglais, essai.P2));
  EXPECT_FALSE(s.EstProfesseurDuService(anglais, essai.P3));
  EXPECT_TRUE(s.EstProfesseurDeServiceEnCoEnseignement(anglais, essai.P1));
  EXPECT_FALSE(s.EstProfesseurDeServiceEnCoEnseignement(anglais, essai.P2));
  // The teacher of the oral part sees the whole co-taught subject.
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDuProfesseurAvecCoEnseignement(essai.P2)),
            TexteNumerosServices({anglais, oral, ecrit}));
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDuProfesseurDansClasse(essai.P2, essai.C1)),
            TexteNumerosServices({anglais, oral, ecrit}));
  EXPECT_EQ(s.NumerosServicesDuProfesseurDansClasse(essai.P2, essai.C2).Count(), 0);
  EXPECT_EQ(TexteNumerosServices(s.NumerosServicesDuProfesseurAvecCoEnseignement(essai.P3)),
            TexteNumerosServices({maths}));
}

TEST(TableTrv_Service, CoEnseignementSansAutreProfesseur) {
  TServicesEssai essai;
  const uint32_t anglais = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1, 0, true);
  essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P1, anglais);
  essai.CreerService(GS_SousMatiere, essai.Ecrit, essai.C1, 0, essai.P1, anglais);
  EXPECT_EQ(essai.Services->NumerosProfesseursCoEnseignement(anglais, false).Count(), 0);
  EXPECT_EQ(TexteNumerosServices(essai.Services->NumerosProfesseursCoEnseignement(anglais, true)),
            TexteNumerosServices({essai.P1}));
}

TEST(TableTrv_Service, RegroupementDeService) {
  TServicesEssai essai;
  essai.CreerSurMatiere(u"Langues");
  const uint32_t anglais = essai.CreerService(GS_Matiere, essai.Anglais, essai.C1, 0, essai.P1);
  essai.ModifierService(anglais, [](TypeService& AService) {
    AService.OrdreRegroupement = 2;
    AService.OrdreDansRegroupement = 5;
    AService.NumeroSurMatiere = 1;
  });
  const uint32_t oral = essai.CreerService(GS_SousMatiere, essai.Oral, essai.C1, 0, essai.P1, anglais);
  const uint32_t orphelin = essai.CreerService(GS_SousMatiere, essai.Ecrit, essai.C1, 0, essai.P1);
  const uint32_t groupe = essai.CreerService(GS_Matiere, essai.Maths, 0, essai.G, essai.P1);
  TXiService& s = *essai.Services;
  uint32_t ordre = 9, ordreDans = 9, surMatiere = 9;
  EXPECT_TRUE(s.GetRegroupementDeService(anglais, ordre, ordreDans, surMatiere));
  EXPECT_EQ(ordre, 2u);
  EXPECT_EQ(ordreDans, 5u);
  EXPECT_EQ(surMatiere, 1u);
  ordre = ordreDans = surMatiere = 9;
  EXPECT_TRUE(s.GetRegroupementDeService(oral, ordre, ordreDans, surMatiere));
  EXPECT_EQ(ordre, 2u);
  EXPECT_EQ(ordreDans, 5u);
  EXPECT_EQ(surMatiere, 1u);
  EXPECT_TRUE(s.GetRegroupementDeService(orphelin, ordre, ordreDans, surMatiere));
  EXPECT_EQ(ordre + ordreDans + surMatiere, 0u);
  EXPECT_FALSE(s.GetRegroupementDeService(groupe, ordre, ordreDans, surMatiere));
}

}  // namespace TableTrv_ServiceTest
