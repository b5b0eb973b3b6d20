// The grading-service queries over a whole test base: services of pupils,
// closing of periods, per-period settings, levels and assessments.
#include "queries/Requetes_ServiceNotation.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"

namespace Requetes_ServiceNotationTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

TypeSelectionPeriodeNotation Selection(uint8_t AGenre, uint32_t APeriode) {
  TypeSelectionPeriodeNotation selection;
  selection.Genre = AGenre;
  selection.NumeroPeriode = APeriode;
  return selection;
}

uint32_t Niveau(TNotationEssai& AEssai, const char16_t* ANom) {
  TypeNiveau niveau{};
  niveau.Libelle = ANom;
  return CreerLigne(*AEssai.Base->XiNiveau(), niveau);
}

}  // namespace

TEST(Requetes_ServiceNotation, ServicesDEleveDeSaClasseEtDeSesGroupes) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t autreClasse = e.Classe(u"3B");
  const uint32_t groupe = e.Groupe(u"LV2");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t maths = e.Matiere(u"MATHS");
  const uint32_t allemand = e.Matiere(u"ALL2");
  const uint32_t sClasse = e.Service(maths, classe, 0, prof);
  const uint32_t sGroupe = e.Service(allemand, classe, groupe, prof);
  const uint32_t sAutre = e.Service(allemand, autreClasse, groupe, prof);
  const uint32_t eleve = e.Eleve(u"Durand");
  e.Inscrire(eleve, TypeGenreRessource::Classe, classe, e.Debut(), e.Fin());
  e.Inscrire(eleve, TypeGenreRessource::Groupe, groupe, D(2026, 1, 5), e.Fin());

  TypeEnsembleCardinal services;
  e.ServiceNotation->ServicesDEleve(eleve, false, e.Debut(), e.Fin(), services);
  EXPECT_TRUE(services.Contient(sClasse));
  EXPECT_TRUE(services.Contient(sGroupe));
  EXPECT_FALSE(services.Contient(sAutre));

  // Before the group membership only the class service remains.
  e.ServiceNotation->ServicesDEleve(eleve, false, e.Debut(), D(2025, 12, 19), services);
  EXPECT_EQ(services.Count(), 1);
  EXPECT_TRUE(services.Contient(sClasse));

  TypeListeCardinal matieres;
  e.ServiceNotation->ServicesMatiereDEleve(eleve, matieres);
  EXPECT_EQ(matieres.Count(), 2);
  EXPECT_TRUE(e.ServiceNotation->EstServiceMatiereDEleve(sGroupe, eleve));
  EXPECT_FALSE(e.ServiceNotation->EstServiceMatiereDEleve(sAutre, eleve));
}

TEST(Requetes_ServiceNotation, HistoireDesArtsExclueSelonLeBrevet) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t hda = e.Matiere(u"HDA", e.MetaMatiere(u"HDA", OCMM_Pre_HistoireDesArts));
  const uint32_t service = e.Service(hda, classe, 0, prof);
  const uint32_t eleve = e.Eleve(u"Durand");
  e.Inscrire(eleve, TypeGenreRessource::Classe, classe, e.Debut(), e.Fin());
  EXPECT_TRUE(e.ServiceNotation->EstServiceHistoireDesArts(service));

  TypeEnsembleCardinal services;
  e.ServiceNotation->ServicesDEleve(eleve, true, e.Debut(), e.Fin(), services);
  EXPECT_TRUE(services.Contient(service));  // the brevet setting does not hide it
  e.Base->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(Boolean(true));
  e.ServiceNotation->ServicesDEleve(eleve, true, e.Debut(), e.Fin(), services);
  EXPECT_FALSE(services.Contient(service));
  e.ServiceNotation->ServicesDEleve(eleve, false, e.Debut(), e.Fin(), services);
  EXPECT_TRUE(services.Contient(service));
}

TEST(Requetes_ServiceNotation, ElevesEtAppartenanceAuService) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t groupe = e.Groupe(u"LV2");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t matiere = e.Matiere(u"ALL2");
  const uint32_t sClasse = e.Service(matiere, classe, 0, prof);
  const uint32_t sGroupe = e.Service(matiere, 0, groupe, prof);
  const uint32_t sFils = e.Service(matiere, classe, groupe, prof, sGroupe);
  const uint32_t a = e.Eleve(u"A");
  const uint32_t b = e.Eleve(u"B");
  e.Inscrire(a, TypeGenreRessource::Classe, classe, e.Debut(), e.Fin());
  e.Inscrire(b, TypeGenreRessource::Classe, classe, e.Debut(), e.Fin());
  e.Inscrire(a, TypeGenreRessource::Groupe, groupe, e.Debut(), e.Fin());

  TypeEnsembleCardinal eleves;
  e.ServiceNotation->ElevesDuService(sClasse, eleves, e.Debut(), e.Fin());
  EXPECT_EQ(eleves.Count(), 2);
  e.ServiceNotation->ElevesDuService(sFils, eleves, e.Debut(), e.Fin());
  EXPECT_EQ(eleves.Count(), 1);
  EXPECT_TRUE(eleves.Contient(a));
  e.ServiceNotation->ElevesDuService(sGroupe, eleves, e.Debut(), e.Fin());
  EXPECT_EQ(eleves.Count(), 1);

  EXPECT_TRUE(e.ServiceNotation->EstEleveDuService(a, sFils, 0, e.Debut(), e.Fin()));
  EXPECT_FALSE(e.ServiceNotation->EstEleveDuService(b, sFils, 0, e.Debut(), e.Fin()));
  // A group service answers through its per-class sons.
  EXPECT_TRUE(e.ServiceNotation->EstEleveDuService(a, sGroupe, 0, D(2025, 10, 1)));
  EXPECT_FALSE(e.ServiceNotation->EstEleveDuService(b, sGroupe, 0, D(2025, 10, 1)));
  EXPECT_FALSE(e.ServiceNotation->EstEleveDuService(a, 9999, 0, D(2025, 10, 1)));
}

TEST(Requetes_ServiceNotation, ServiceDeGroupeClotureDesQuUneClasseLEst) {
  TNotationEssai e;
  const uint32_t c1 = e.Classe(u"3A");
  const uint32_t c2 = e.Classe(u"3B");
  const uint32_t groupe = e.Groupe(u"LV2");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t matiere = e.Matiere(u"ALL2");
  const uint32_t pere = e.Service(matiere, 0, groupe, prof);
  e.Service(matiere, c1, groupe, prof, pere);
  e.Service(matiere, c2, groupe, prof, pere);
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  e.LierPeriodeService(t1, pere);
  e.LierPeriodeClasse(t1, c1, true);
  e.LierPeriodeClasse(t1, c2, false);
  EXPECT_TRUE(e.ServiceNotation->PeriodeDuService(t1, pere));
  EXPECT_FALSE(e.ServiceNotation->AppreciationsClotureesDuService(t1, pere));
  EXPECT_TRUE(e.ServiceNotation->EstServiceCloture(t1, pere));
  // An inactive period is never closed.
  const uint32_t t2 = e.Predefinies[pnTrimestre2];
  e.LierPeriodeService(t2, pere, false);
  e.LierPeriodeClasse(t2, c1, true);
  EXPECT_FALSE(e.ServiceNotation->PeriodeDuService(t2, pere));
  EXPECT_FALSE(e.ServiceNotation->PeriodeDuService(t1, 9999));
}

TEST(Requetes_ServiceNotation, PeriodesActivesEtNonCloturees) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t s1 = e.Service(e.Matiere(u"MATHS"), classe, 0, prof);
  const uint32_t s2 = e.Service(e.Matiere(u"FRANC"), classe, 0, prof);
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  const uint32_t t2 = e.Predefinies[pnTrimestre2];
  const uint32_t l1 = e.LierPeriodeService(t1, s1);
  e.LierPeriodeService(t2, s1);
  e.LierPeriodeService(t1, s2, false);
  e.LierPeriodeClasse(t2, classe, true);

  EXPECT_TRUE(e.ServiceNotation->EstPeriodeActiveDuService(0, s1));
  EXPECT_TRUE(e.ServiceNotation->EstPeriodeActiveDuService(t1, s1));
  EXPECT_FALSE(e.ServiceNotation->EstPeriodeActiveDuService(t1, s2));
  EXPECT_FALSE(e.ServiceNotation->EstPeriodeActiveDuService(e.Predefinies[pnTrimestre3], s1));
  EXPECT_EQ(e.ServiceNotation->NombrePeriodesPredefiniesActives(s1), 2);
  EXPECT_EQ(e.ServiceNotation->NombrePeriodesPredefiniesActives(s2), 0);

  TypeListeCardinal liens;
  e.ServiceNotation->RelationsPeriodesNonClotureesDuService(s1, liens);
  ASSERT_EQ(liens.Count(), 1);
  EXPECT_EQ(liens.Element(0), l1);

  bool lesDeux = true;
  EXPECT_FALSE(e.ServiceNotation->PeriodeActivePourLesDeuxServices(t1, s1, s2, false, lesDeux));
  EXPECT_FALSE(lesDeux);
  EXPECT_TRUE(e.ServiceNotation->PeriodeActivePourLesDeuxServices(t1, s1, s2, true, lesDeux));
  EXPECT_FALSE(lesDeux);
  e.LierPeriodeService(t2, s2);
  EXPECT_TRUE(e.ServiceNotation->PeriodeActivePourLesDeuxServices(t2, s1, s2, false, lesDeux));
  EXPECT_TRUE(lesDeux);
}

TEST(Requetes_ServiceNotation, SelectionDePeriode) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t s = e.Service(e.Matiere(u"MATHS"), classe, 0, prof);
  const uint32_t inactif = e.Service(e.Matiere(u"FRANC"), classe, 0, prof);
  const uint32_t t2 = e.Predefinies[pnTrimestre2];
  e.LierPeriodeService(t2, s);
  e.LierPeriodeService(t2, inactif, false);
  struct Cas {
    uint8_t Genre;
    uint32_t Periode;
    uint32_t Service;
    bool Attendu;
  };
  const uint32_t t3 = e.Predefinies[pnTrimestre3];
  const Cas cas[] = {
      {0, t2, inactif, true},  {3, t2, inactif, true},  {2, t2, s, true},         {2, t2, inactif, false},
      {4, t2, inactif, false}, {2, t3, inactif, true},  {1, 0, s, true},          {1, 0, inactif, false},
      {2, t2, 9999, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(e.ServiceNotation->EstServiceSelectionne(c.Service, Selection(c.Genre, c.Periode)), c.Attendu)
        << int(c.Genre) << " " << c.Periode << " " << c.Service;

  const uint32_t sous1 = e.Service(e.Matiere(u"ALG"), classe, 0, prof, s, GS_SousMatiere);
  const uint32_t sous2 = e.Service(e.Matiere(u"GEO"), classe, 0, prof, s, GS_SousMatiere);
  e.LierPeriodeService(t2, sous2, false);
  TypeListeCardinal sousServices;
  e.ServiceNotation->SousServicesSelectionnes(s, Selection(2, t2), sousServices);
  ASSERT_EQ(sousServices.Count(), 1);
  EXPECT_EQ(sousServices.Element(0), sous1);
  EXPECT_EQ(e.ServiceNotation->NombreSousServicesSelectionnes(s, Selection(0, 0)), 2);
}

TEST(Requetes_ServiceNotation, ReglagesSansLienEtAvecLien) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t s = e.Service(e.Matiere(u"MATHS"), classe, 0, prof);
  const uint32_t eleve = e.Eleve(u"Durand");
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  const uint32_t t2 = e.Predefinies[pnTrimestre2];

  // No link for the period: 1.00, no rounding, no bonus.
  EXPECT_EQ(e.ServiceNotation->CoefficientService(s, Selection(2, t1)), 256);
  EXPECT_EQ(e.ServiceNotation->CoefficientNoteHauteService(s, Selection(2, t1)), 256);
  EXPECT_EQ(e.ServiceNotation->CoefficientNoteBasseService(s, Selection(2, t1)), 256);
  EXPECT_EQ(e.ServiceNotation->ArrondiService(s, Selection(2, t1)), Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_FALSE(e.ServiceNotation->UniquementNotesSupA10Service(s, Selection(2, t1)));
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(eleve, s, t1, true), 0);

  const uint32_t lien = e.LierPeriodeService(t1, s);
  TypeRelationPeriodeNotationService r = e.LireLienService(lien);
  r.CoefficientService = 512;
  r.CoefficientNoteHaute = 384;
  r.Arrondi = Type_Arrondi::TypeArrondi::DemiPointSuperieur;
  r.ArrondiMoyClasseGroupe = Type_Arrondi::TypeArrondi::PointSuperieur;
  r.UniquementNotesSupA10 = true;
  r.AvecBonus = false;
  e.ModifierLienService(lien, r);
  EXPECT_EQ(e.ServiceNotation->CoefficientService(s, Selection(2, t1)), 512);
  EXPECT_EQ(e.ServiceNotation->CoefficientNoteHauteService(s, Selection(2, t1)), 384);
  EXPECT_EQ(e.ServiceNotation->ArrondiService(s, Selection(2, t1)), Type_Arrondi::TypeArrondi::DemiPointSuperieur);
  EXPECT_EQ(e.ServiceNotation->ArrondiMoyClasseGroupeService(s, Selection(2, t1)),
            Type_Arrondi::TypeArrondi::PointSuperieur);
  EXPECT_TRUE(e.ServiceNotation->UniquementNotesSupA10Service(s, Selection(2, t1)));
  // A selection of kind 0 or without period reads no link.
  EXPECT_EQ(e.ServiceNotation->CoefficientService(s, Selection(0, t1)), 256);
  EXPECT_EQ(e.ServiceNotation->CoefficientService(s, Selection(2, 0)), 256);
  EXPECT_EQ(e.ServiceNotation->CoefficientService(s, Selection(2, t2)), 256);

  TypeRelationEleveService bonus{};
  bonus.NumeroEleve = eleve;
  bonus.NumeroRelationPeriodeNotationService = lien;
  bonus.Bonus = 0xFF00;  // -1.00
  CreerLigne(*e.Base->XiRelationEleveService(), bonus);
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(eleve, s, t1, false), 0);  // the link takes no bonus
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(eleve, s, t1, true), 0xFF00);
  r.AvecBonus = true;
  e.ModifierLienService(lien, r);
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(eleve, s, t1, false), 0xFF00);
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(eleve, s, 0, true), 0);
  EXPECT_EQ(e.ServiceNotation->BonusDEleve(e.Eleve(u"Autre"), s, t1, true), 0);

  // The link without period gives the service's own rounding.
  const uint32_t lienSansPeriode = e.LierPeriodeService(0, s);
  TypeRelationPeriodeNotationService sansPeriode = e.LireLienService(lienSansPeriode);
  sansPeriode.Arrondi = Type_Arrondi::TypeArrondi::PointLePlusProche;
  e.ModifierLienService(lienSansPeriode, sansPeriode);
  EXPECT_EQ(e.ServiceNotation->ArrondiDuService(s), Type_Arrondi::TypeArrondi::PointLePlusProche);
}

TEST(Requetes_ServiceNotation, EtatVerrouillageDesDevoirs) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t s = e.Service(e.Matiere(u"MATHS"), classe, 0, prof);
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  const uint32_t t2 = e.Predefinies[pnTrimestre2];
  e.LierPeriodeService(t1, s);
  e.LierPeriodeService(t2, s);
  e.LierPeriodeClasse(t1, classe, true);
  e.LierPeriodeClasse(t2, classe, false);

  const uint32_t ouvert = e.Devoir(s, D(2026, 1, 12));
  e.LierDevoirService(ouvert, s, t2);
  const uint32_t verrouille = e.Devoir(s, D(2026, 1, 13), true);
  e.LierDevoirService(verrouille, s, t2);
  const uint32_t clos = e.Devoir(s, D(2025, 10, 13));
  e.LierDevoirService(clos, s, t1);
  const uint32_t lesDeux = e.Devoir(s, D(2025, 10, 14), true);
  e.LierDevoirService(lesDeux, s, t2, t1);

  EXPECT_EQ(e.ServiceNotation->EtatVerrouillageDevoir(ouvert), 0);
  EXPECT_TRUE(e.ServiceNotation->EstDevoirModifiable(ouvert));
  EXPECT_EQ(e.ServiceNotation->EtatVerrouillageDevoir(verrouille), 1);
  EXPECT_EQ(e.ServiceNotation->EtatVerrouillageDevoir(clos), 2);
  EXPECT_EQ(e.ServiceNotation->EtatVerrouillageDevoir(lesDeux), 3);
  EXPECT_FALSE(e.ServiceNotation->EstDevoirModifiable(lesDeux));
  EXPECT_EQ(e.ServiceNotation->EtatVerrouillageDevoir(9999), 0);
}

TEST(Requetes_ServiceNotation, ServiceDuDevoirSelonLaClasseDeLEleve) {
  TNotationEssai e;
  const uint32_t c1 = e.Classe(u"3A");
  const uint32_t c2 = e.Classe(u"3B");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t matiere = e.Matiere(u"MATHS");
  const uint32_t s1 = e.Service(matiere, c1, 0, prof);
  const uint32_t s2 = e.Service(matiere, c2, 0, prof);
  const uint32_t t2 = e.Predefinies[pnTrimestre2];
  const uint32_t devoir = e.Devoir(s1, D(2026, 1, 15));
  e.LierDevoirService(devoir, s1, t2);
  const uint32_t lien2 = e.LierDevoirService(devoir, s2, t2);

  const uint32_t fidele = e.Eleve(u"Fidele");
  e.Inscrire(fidele, TypeGenreRessource::Classe, c2, e.Debut(), e.Fin());
  uint32_t lien = 0;
  EXPECT_TRUE(e.ServiceNotation->RelationDevoirServiceDEleve(fidele, devoir, lien));
  EXPECT_EQ(lien, lien2);
  EXPECT_EQ(e.ServiceNotation->ServiceDeDevoirPourEleve(fidele, devoir), s2);

  // Changing class on the assessment's date is ambiguous: no class, no
  // service.
  const uint32_t changeant = e.Eleve(u"Changeant");
  e.Inscrire(changeant, TypeGenreRessource::Classe, c1, e.Debut(), D(2026, 1, 15));
  e.Inscrire(changeant, TypeGenreRessource::Classe, c2, D(2026, 1, 15), e.Fin());
  EXPECT_FALSE(e.ServiceNotation->RelationDevoirServiceDEleve(changeant, devoir, lien));
  EXPECT_EQ(lien, 0u);
  EXPECT_EQ(e.ServiceNotation->ServiceDeDevoirPourEleve(changeant, devoir), 0u);
  EXPECT_EQ(e.ServiceNotation->ServiceDeDevoirPourEleve(fidele, 9999), 0u);
}

TEST(Requetes_ServiceNotation, NiveauxEtMetaMatieres) {
  TNotationEssai e;
  const uint32_t troisieme = Niveau(e, u"3e");
  const uint32_t quatrieme = Niveau(e, u"4e");
  const uint32_t c3 = e.ClasseNotee(u"3A", TypeGenreNotation::Trimestrielle, troisieme);
  const uint32_t c4 = e.ClasseNotee(u"4A", TypeGenreNotation::Trimestrielle, quatrieme);
  const uint32_t groupe = e.Groupe(u"LATIN");
  const uint32_t prof = e.Professeur(u"Martin");
  const uint32_t autreProf = e.Professeur(u"Petit");
  const uint32_t meta = e.MetaMatiere(u"LANGUES", OCMM_Utilisateur);
  const uint32_t latin = e.Matiere(u"LATIN", meta);
  const uint32_t sClasse = e.Service(latin, c3, 0, prof);
  const uint32_t sGroupe = e.Service(latin, 0, groupe, autreProf);
  const uint32_t a = e.Eleve(u"A");
  const uint32_t b = e.Eleve(u"B");
  e.Inscrire(a, TypeGenreRessource::Classe, c3, e.Debut(), e.Fin());
  e.Inscrire(b, TypeGenreRessource::Classe, c4, e.Debut(), e.Fin());
  e.Inscrire(a, TypeGenreRessource::Groupe, groupe, e.Debut(), e.Fin());

  EXPECT_EQ(e.ServiceNotation->NiveauDuService(sClasse), troisieme);
  EXPECT_EQ(e.ServiceNotation->NiveauDuService(sGroupe), troisieme);
  e.Inscrire(b, TypeGenreRessource::Groupe, groupe, e.Debut(), e.Fin());
  EXPECT_EQ(e.ServiceNotation->NiveauDuService(sGroupe), 0u);  // two levels
  TypeListeCardinal niveaux;
  e.ServiceNotation->NiveauxDuService(sGroupe, niveaux);
  EXPECT_EQ(niveaux.Count(), 2);

  TypeListeCardinal services;
  e.ServiceNotation->ServicesDeMetaMatiereEtNiveau(troisieme, meta, services);
  ASSERT_EQ(services.Count(), 1);
  EXPECT_EQ(services.Element(0), sClasse);
  e.ServiceNotation->ServicesDeProfesseurMetaMatiereEtNiveau(autreProf, meta, troisieme, services);
  EXPECT_EQ(services.Count(), 0);

  TypeEnsembleCardinal ensemble;
  e.ServiceNotation->NiveauxDeMatiere(latin, ensemble);
  EXPECT_EQ(ensemble.Count(), 2);
  e.ServiceNotation->NiveauxDeMetaMatiere(meta, ensemble);
  EXPECT_EQ(ensemble.Count(), 2);
  e.ServiceNotation->NiveauxDeProfesseur(prof, ensemble);
  ASSERT_EQ(ensemble.Count(), 1);
  EXPECT_EQ(ensemble.Element(0), troisieme);
  e.ServiceNotation->MatieresDeProfesseurEtNiveau(prof, troisieme, ensemble);
  EXPECT_TRUE(ensemble.Contient(latin));
  e.ServiceNotation->MatieresDeProfesseurEtNiveau(prof, quatrieme, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);

  // Periods of the school's own are outside the levels they are not linked
  // to; the predefined ones never are.
  const uint32_t brevetBlanc = e.PeriodeUtilisateur(u"Brevet blanc");
  TypeRelationNiveauPeriodeNotation lien{};
  lien.NumeroNiveau = troisieme;
  lien.NumeroPeriodeNotation = brevetBlanc;
  CreerLigne(*e.Base->XiRelationNiveauPeriodeNotation(), lien);
  EXPECT_FALSE(e.ServiceNotation->EstPeriodeHorsNiveauDeClasse(brevetBlanc, c3));
  EXPECT_TRUE(e.ServiceNotation->EstPeriodeHorsNiveauDeClasse(brevetBlanc, c4));
  EXPECT_FALSE(e.ServiceNotation->EstPeriodeHorsNiveauDeClasse(e.Predefinies[pnTrimestre1], c4));
}

TEST(Requetes_ServiceNotation, ProfesseursDesSousServices) {
  TNotationEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t p1 = e.Professeur(u"Martin");
  const uint32_t p2 = e.Professeur(u"Petit");
  const uint32_t s = e.Service(e.Matiere(u"SVT"), classe, 0, p1);
  bool different = true;
  bool plusieurs = true;
  TypeEnsembleCardinal profs;
  e.ServiceNotation->InfosProfesseursSousServices(s, different, plusieurs, profs);
  EXPECT_FALSE(different);
  EXPECT_FALSE(plusieurs);
  EXPECT_EQ(profs.Count(), 0);
  e.Service(e.Matiere(u"BIO"), classe, 0, p2, s, GS_SousMatiere);
  e.ServiceNotation->InfosProfesseursSousServices(s, different, plusieurs, profs);
  EXPECT_TRUE(different);
  EXPECT_FALSE(plusieurs);
  e.Service(e.Matiere(u"GEOL"), classe, 0, p1, s, GS_SousMatiere);
  e.ServiceNotation->InfosProfesseursSousServices(s, different, plusieurs, profs);
  EXPECT_FALSE(different);
  EXPECT_TRUE(plusieurs);
  EXPECT_EQ(profs.Count(), 2);
}

TEST(Requetes_ServiceNotation, PeriodeCorrespondanteEntreTrimestresEtSemestres) {
  TNotationEssai e;
  TParametresAnnee& annee = *e.Base->ParametresAnnee();
  annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre, D(2025, 11, 30));
  annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, D(2026, 3, 8));
  annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, D(2026, 1, 25));
  const auto& p = e.Predefinies;
  struct Cas {
    uint32_t Periode;
    TypeGenreNotation Genre;
    TDateTime Date;
    bool Resultat;
    uint32_t Attendue;
  };
  const Cas cas[] = {
      {p[pnSemestre1], TypeGenreNotation::Trimestrielle, D(2025, 11, 30), true, p[pnTrimestre1]},
      {p[pnSemestre1], TypeGenreNotation::Trimestrielle, D(2025, 12, 1), true, p[pnTrimestre2]},
      {p[pnSemestre1], TypeGenreNotation::Trimestrielle, D(2026, 3, 9), true, p[pnTrimestre3]},
      {p[pnTrimestre1], TypeGenreNotation::Semestrielle, D(2026, 1, 25), true, p[pnSemestre1]},
      {p[pnTrimestre1], TypeGenreNotation::Semestrielle, D(2026, 1, 26), true, p[pnSemestre2]},
      // Outside the year the period's own kind decides.
      {p[pnTrimestre1], TypeGenreNotation::Semestrielle, 0, true, p[pnSemestre1]},
      {p[pnTrimestre2], TypeGenreNotation::Semestrielle, 0, true, p[pnSemestre2]},
      {p[pnTrimestre3], TypeGenreNotation::Semestrielle, 0, true, p[pnSemestre2]},
      {p[pnSemestre1], TypeGenreNotation::Trimestrielle, 0, true, p[pnTrimestre1]},
      {p[pnSemestre2], TypeGenreNotation::Trimestrielle, 0, true, p[pnTrimestre3]},
      {p[pnAnnuelle], TypeGenreNotation::Trimestrielle, 0, false, p[pnAnnuelle]},
      {p[pnTrimestre2], TypeGenreNotation::Annuelle, D(2026, 1, 5), false, p[pnTrimestre2]},
  };
  for (const Cas& c : cas) {
    uint32_t periode = c.Periode;
    EXPECT_EQ(e.ServiceNotation->PeriodeCorrespondante(periode, c.Genre, c.Date), c.Resultat) << c.Date;
    EXPECT_EQ(periode, c.Attendue) << c.Date;
  }
}

}  // namespace Requetes_ServiceNotationTest
