// The generated school base: one seed gives the same file and the same
// external files, another seed another base; the file reads back through
// the program's reader of a downloaded base (the file as the one
// size-prefixed block of the base stream) with the row counts the
// generator printed, and its rows hold together (memberships, course
// resources, marks of the class's pupils, external files matching their
// digests).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/NetXi.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Hachage.h"
#include "foundation/I_Resultat.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "queries/Requetes_Previsionnels.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "queries/Requetes_Domaines.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace GenerateurBaseScolaireTest {

namespace {

namespace fs = std::filesystem;
using namespace GenerateurBaseScolaire;

std::vector<uint8_t> Lire(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// Every file under the folder, by its path relative to it.
std::map<std::string, std::vector<uint8_t>> Arborescence(const fs::path& ADossier) {
  std::map<std::string, std::vector<uint8_t>> fichiers;
  for (const auto& entree : fs::recursive_directory_iterator(ADossier))
    if (entree.is_regular_file()) fichiers[fs::relative(entree.path(), ADossier).string()] = Lire(entree.path());
  return fichiers;
}

class GenerationBaseScolaire : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PreparerProgramme(); }

  void SetUp() override {
    char modele[] = "/tmp/generateur-base-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // A small base of the seed in its own folder: its path, and the counts.
  std::vector<TCompteTable> Generer(uint32_t AGraine, const std::string& ANom, fs::path& AChemin) {
    fs::create_directories(FDossier / ANom);
    AChemin = FDossier / ANom / "base.vlm";
    TOptionsGeneration options;
    options.Graine = AGraine;
    options.Taille = TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8(AChemin.string());
    return ::GenerateurBaseScolaire::Generer(options);
  }

  fs::path FDossier;
};

TEST_F(GenerationBaseScolaire, UneGraineDonneLesMemesOctetsUneAutreGraineUneAutreBase) {
  // The base records its own path (its original name, its backup and
  // archive folders), as every base the program writes: the runs share it.
  fs::path chemin;
  const std::vector<TCompteTable> comptes1 = Generer(1, "a", chemin);
  const std::vector<uint8_t> octets1 = Lire(chemin);
  const auto fichiers1 = Arborescence(FDossier / "a" / "base");
  fs::remove_all(FDossier / "a");
  const std::vector<TCompteTable> comptes1bis = Generer(1, "a", chemin);
  const std::vector<uint8_t> octets1bis = Lire(chemin);
  const auto fichiers1bis = Arborescence(FDossier / "a" / "base");
  fs::remove_all(FDossier / "a");
  Generer(2, "a", chemin);

  ASSERT_GT(octets1.size(), 100000u);
  EXPECT_TRUE(octets1 == octets1bis) << "deux bases de la graine 1 diffèrent";
  EXPECT_FALSE(octets1 == Lire(chemin)) << "les graines 1 et 2 donnent la même base";
  // The external files (beside the base, in its own folder) too.
  EXPECT_EQ(fichiers1.size(), 6u);
  EXPECT_TRUE(fichiers1 == fichiers1bis);
  EXPECT_FALSE(fichiers1 == Arborescence(FDossier / "a" / "base"));

  ASSERT_EQ(comptes1.size(), comptes1bis.size());
  for (size_t i = 0; i < comptes1.size(); ++i) {
    EXPECT_EQ(comptes1[i].Nom, comptes1bis[i].Nom);
    EXPECT_EQ(comptes1[i].Lignes, comptes1bis[i].Lignes) << VersUtf8(comptes1[i].Nom);
  }
}

TEST_F(GenerationBaseScolaire, SansComptesDEssaiLeResteDeLaBaseEstLeMeme) {
  fs::path chemin;
  const std::vector<TCompteTable> avec = Generer(5, "a", chemin);
  fs::create_directories(FDossier / "b");
  TOptionsGeneration options;
  options.Graine = 5;
  options.Taille = TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((FDossier / "b" / "base.vlm").string());
  options.ComptesEssai = false;
  const std::vector<TCompteTable> sans = ::GenerateurBaseScolaire::Generer(options);
  // The tables only the fixture and its week fill.
  const std::set<std::string> remplies = {
      "AUTORISATIONPERSONNEL", "DISCIPLINE", "SUJETDESTAGE", "TYPEDESTAGE", "SESSIONDESTAGE",
      "INSPECTEURPEDAGOGIQUE", "PERSONNEL", "RELATIONINSPECTEURDISCIPLINE", "ENTREPRISE",
      "MAITREDESTAGE", "RELATIONPERSONNELRESSOURCE", "STAGE",
      "RELATIONSTAGEMAITREDESTAGE", "PUBLICATIONSURINTERNET", "JOURFERIE", "ANNULATIONCOURS",
      "RELATIONCOURSSUBSTITUT", "CAHIERDETEXTE", "CONTENUDECOURS", "TRAVAILAFAIRE", "RELATIONTRAVAILAFAIREELEVE",
      "DOCUMENTJOINT", "RELATIONDOCUMENTJOINTTAF", "RELATIONCAHIERDETEXTEELEMENT", "PROGRESSION",
      "RELATIONPROGRESSIONPROFESSEUR", "DOSSIERPROGRESSION", "RELATIONDOSSIERPROGRESSION",
      "RELATIONDOSSIERPROGRESSIONELEMENT", "ABSENCEREPAS", "PUNITION", "DISPENSE", "DATESSTAGE",
      "CATEGORIECAHIERDETEXTE", "NATUREPUNITION", "ETIQUETTECOURS", "RELATIONSESSIONDESTAGERESSOURCE",
      "PROGRAMMATIONPUNITION"};
  // The tables whose generated rows they add to: the logins, the teachers'
  // profiles, the week's courses, services, groups and group memberships,
  // the blank teacher and his constraints.
  const std::set<std::string> completees = {"AUTHENTIFIANT", "AUTORISATIONPROFESSEUR", "COURS",
                                            "RELATIONCOURSRESSOURCE", "SERVICE", "GROUPE", "RELATIONRESSOURCEELEVE",
                                            "PROFESSEUR", "CONTRAINTESPROFESSEUR"};
  // The week's absences and lateness stand in place of the generated ones
  // of its two classes, with their follow-up rows; the fixture's guardians
  // in place of the families of its pupils.
  const std::set<std::string> remplacees = {"ABSENCEELEVE", "RETARD", "SUIVIABSENCERETARD", "RESPONSABLE",
                                            "RELATIONELEVERESPONSABLE"};
  // The tables the news fixture (ActualitesEssai.h) adds rows to.
  const std::set<std::string> actualites = {
      "COORDONNEES", "DOCJOINTETABLISSEMENT", "DOSSIERMEDICAL", "FONCTIONENTREPRISE",
      "FONCTIONPERSONNEL", "INFOMEDICALE", "INTERNETCATEGORIE", "INTERNETENUMERE", "INTERNETEVENEMENT",
      "INTERNETINFOSDIVERSES", "INTERNETLISTEREPONSE", "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
      "INTERNETRELATIONACTUALITEPUBLIC", "INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
      "INTERNETRELATIONEVENEMENTPUBLIC", "INTERNETREPONSEQUEST", "REGIMEELEVE", "RELATIONDOSSIERINFOMEDICAL"};
  // The tables the report-card fixture (BulletinsEssai.h) adds rows to.
  const std::set<std::string> bulletins = {
      "MATIERE", "SURMATIERE", "RELATIONPERIODENOTATIONSERVICE", "DEVOIR", "RELATIONDEVOIRSERVICE", "NOTEDELEVE",
      "ECTSELEVE", "APPRECIATION", "RELATIONPERIODENOTATIONELEVE", "MENTION", "BULLETIN", "EXAMENSCOLAIRE",
      "METAMATIERE", "RELATIONEXAMENSCOLAIREMETAMATIERE", "RELATIONMETAMATIEREELEVE", "SPECIALITE", "OPTION",
      "ORIENTATIONELEVE", "OBJETDOSSIER", "LIEUDOSSIER", "ACTEURDOSSIER", "COMMUNICATION", "DOSSIER",
      "ELEMENTDOSSIER", "MEDIA"};
  // The tables the list fixture (DossiersEssai.h) adds rows to.
  const std::set<std::string> listes = {"ETABLISSEMENT",
                                        "LV1",
                                        "RELATIONETABLISSEMENTLV1",
                                        "RELATIONOPTIONETABLISSEMENT",
                                        "RELATIONORIENTATIONETABLISSEMENT",
                                        "RELATIONSPECIALITEETABLISSEMENT",
                                        "RELATIONSPECIALITEOPTION"};
  // The tables only the competence fixture (CompetencesEssai.h) fills.
  const std::set<std::string> competences = {
      "NIVEAUDACQUISITION", "PALIER", "PILIERDECOMPETENCE", "RELATIONPALIERPILIERDECOMPETENCE",
      "ELEMENTPILIERDECOMPETENCE", "COMPETENCE", "SOUSITEM", "RELATIONCLASSEPILIERDECOMPETENCE",
      "RELATIONELEVEPILIERDECOMPETENCE", "RELATIONELEVEELEMENTPILIER", "RELATIONELEVECOMPETENCE",
      "RELATIONELEVESOUSITEM", "EVALUATION", "EVALUATIONHISTORIQUE", "RELATIONEVALUATIONSOUSITEM",
      "RELATIONEVALUATIONELEVE", "INFOSBREVETELEVE"};
  // The tables only the brevet fixture (BrevetEssai.h) and the school record's
  // fixture (FicheScolaireEssai.h) fill.
  const std::set<std::string> brevet = {"APPRECIATIONANNUELLE", "AVISCHEFDETABLISSEMENT"};
  ASSERT_EQ(avec.size(), sans.size());
  for (size_t i = 0; i < avec.size(); ++i) {
    const std::string nom = VersUtf8(avec[i].Nom);
    ASSERT_EQ(nom, VersUtf8(sans[i].Nom));
    if (competences.count(nom) != 0 || brevet.count(nom) != 0) {
      EXPECT_EQ(sans[i].Lignes, 0u) << nom;
      EXPECT_GT(avec[i].Lignes, 0u) << nom;
    } else if (actualites.count(nom) != 0 || listes.count(nom) != 0) {
      EXPECT_GT(avec[i].Lignes, sans[i].Lignes) << nom;
    } else if (bulletins.count(nom) != 0) {
      // Some of them (the mentions, the telephone medium) the base may hold
      // already.
      EXPECT_GE(avec[i].Lignes, sans[i].Lignes) << nom;
    } else if (remplies.count(nom) != 0) {
      EXPECT_EQ(sans[i].Lignes, 0u) << nom;
      EXPECT_GT(avec[i].Lignes, 0u) << nom;
    } else if (completees.count(nom) != 0) {
      EXPECT_GT(avec[i].Lignes, sans[i].Lignes) << nom;
    } else if (remplacees.count(nom) != 0) {
      EXPECT_GT(avec[i].Lignes, 0u) << nom;
      EXPECT_GT(sans[i].Lignes, 0u) << nom;
    } else {
      EXPECT_EQ(avec[i].Lignes, sans[i].Lignes) << nom;
    }
  }
}

// The grades product's base as the web server holds it, read from the file
// as the base stream carries it.
struct TBaseRelue {
  explicit TBaseRelue(const std::vector<uint8_t>& AFichier)
      : Personnalisation(new TPersonnalisationViraMelEssai()), BaseXi(TBaseXi::Creer<TBaseXiVlm>(0)) {
    Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, Personnalisation->CommeInterface(), 0, BaseXi.get());
    // The size, little-endian, then the file.
    std::vector<uint8_t> bloc(4);
    for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(AFichier.size() >> (8 * i));
    bloc.insert(bloc.end(), AFichier.begin(), AFichier.end());
    TBytesStream flux(bloc);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    Base->LireDepuisFluxAgglomere(&formatter, nullptr, Erreur);
  }
  ~TBaseRelue() {
    Base->FermerBase(false, 0, nullptr, 0);
    Base.reset();
    BaseXi.reset();
  }
  TBaseRelue(const TBaseRelue&) = delete;
  TBaseRelue& operator=(const TBaseRelue&) = delete;

  uint32_t Compte(const Chaine& ANom) {
    TNetXi* netXi = Base->GetNetXiParNom(ANom);
    return netXi != nullptr && netXi->GetXi() != nullptr ? netXi->GetXi()->NbArticles() : 0;
  }

  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
  IPtr<IResultat> Erreur;
};

TEST_F(GenerationBaseScolaire, LaBaseSeRelitAvecLesComptesAnnoncesEtDesLignesCoherentes) {
  fs::path chemin;
  const std::vector<TCompteTable> comptes = Generer(7, "a", chemin);
  TBaseRelue relue(Lire(chemin));
  ASSERT_FALSE(relue.Erreur && relue.Erreur->EstErreur()) << VersUtf8(relue.Erreur->GetMessage());

  // The counts the generator printed are those read back, table by table.
  std::map<Chaine, uint32_t> annonces;
  for (const TCompteTable& compte : comptes) {
    annonces[compte.Nom] = compte.Lignes;
    EXPECT_EQ(relue.Compte(compte.Nom), compte.Lignes) << VersUtf8(compte.Nom);
  }
  TBaseXiVlm& b = *relue.BaseXi;
  // The small size: 8 classes of about 25 pupils, 24 teachers and the
  // blank one.
  EXPECT_EQ(b.XiClasse()->NbArticles(), 8u);
  EXPECT_GE(b.XiEleve()->NbArticles(), 8u * 23);
  EXPECT_LE(b.XiEleve()->NbArticles(), 8u * 27);
  EXPECT_EQ(b.XiProfesseur()->NbArticles(), 25u);
  EXPECT_GT(b.XiCours()->NbArticles(), 8u * 20);
  EXPECT_GT(b.XiNoteDEleve()->NbArticles(), 1000u);
  EXPECT_GT(b.XiFichierExterne()->NbArticles(), 0u);

  // The school year's calendar, of the quarterly model at the first rank,
  // which every class and course follows. It holds every calendar period by
  // the empty alternation (a trimester as the model's own); the whole year
  // is linked, without calendar and in it, by the empty alternation and by
  // the built-in weekly and fortnightly ones, whose frequencies and weeks
  // those links give.
  ASSERT_EQ(b.XiCalendrier()->NbArticles(), 1u);
  const uint32_t calendrier = b.XiCalendrier()->NumeroCalendrierParDefaut();
  TypeCalendrier leCalendrier;
  b.XiCalendrier()->LireArticle(calendrier, leCalendrier);
  EXPECT_EQ(leCalendrier.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(leCalendrier.Rang, 1u);
  EXPECT_FALSE(leCalendrier.Libelle.empty());
  {
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiAlternance& alternances = *b.XiAlternance();
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t anneeComplete = b.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    ASSERT_NE(vide, 0u);
    const auto origine = [&](uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
      const uint32_t numero = liens.NumeroRelation(AAlternance, APeriode, ACalendrier);
      TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
      if (numero == 0 || !liens.TryLireArticle(numero, lien)) return -1;
      return static_cast<int>(lien.OrigineCreation);
    };
    TDynArray<uint32_t> periodes;
    b.XiPeriodeCalendrier()->GetNumerosArticles(periodes);
    for (const uint32_t periode : periodes) {
      TypePeriodeCalendrier ligne;
      b.XiPeriodeCalendrier()->LireArticle(periode, ligne);
      const TypeOrigineCreationRAPCC attendue = periode == anneeComplete ? OCRAPCC_Pre_AltVidePeAnnuelle
                                                : ligne.OrigineCreation == OCPC_Expl_Trimestriel
                                                    ? OCRAPCC_Expl_Trimestrielles
                                                    : OCRAPCC_Pre_AltVidePeriode;
      EXPECT_EQ(origine(vide, periode, calendrier), static_cast<int>(attendue)) << VersUtf8(ligne.Libelle);
    }
    EXPECT_EQ(origine(vide, anneeComplete, 0), static_cast<int>(OCRAPCC_Vide));
    struct TAnnuelle {
      TypeOrigineCreationAlternance Origine;
      TypeChoixFrequencePlace Choix;
      uint32_t Numerateur;
    };
    const uint32_t semaines = b.ParametresAnnee()->GetNombreSemaines();
    const TAnnuelle annuelles[] = {
        {OCA_Pre_H, TypeChoixFrequencePlace{TypeFrequencePlace::H}, semaines},
        {OCA_Pre_Q, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, (semaines + 1) / 2},
        {OCA_Pre_Q1, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1}, (semaines + 1) / 2},
        {OCA_Pre_Q2, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2}, (semaines + 1) / 2}};
    for (const TAnnuelle& annuelle : annuelles) {
      const uint32_t numero = alternances.NumeroAlternancePredefinie(annuelle.Origine);
      TypeAlternance alternance;
      ASSERT_TRUE(alternances.TryLireArticle(numero, alternance)) << static_cast<int>(annuelle.Origine);
      EXPECT_TRUE(alternance.ChoixFrequence == annuelle.Choix) << VersUtf8(alternance.Code);
      EXPECT_EQ(alternance.Numerateur, annuelle.Numerateur) << VersUtf8(alternance.Code);
      EXPECT_TRUE(alternance.DomaineAlternance == DomaineComplet) << VersUtf8(alternance.Code);
      for (const uint32_t c : {0u, calendrier})
        EXPECT_EQ(origine(numero, anneeComplete, c), static_cast<int>(OCRAPCC_Expl_AltAnnuellesPeAnnuelle))
            << VersUtf8(alternance.Code) << " " << c;
    }
    EXPECT_EQ(alternances.NbArticles(), 5u);
    EXPECT_EQ(liens.NbArticles(), static_cast<uint32_t>(periodes.Length()) + 1 + 2 * 4);
    TParcoursIndex lignes;
    TypeClasse classe;
    b.XiClasse()->InitParcours(lignes);
    while (b.XiClasse()->ParcoursSuivantEtLire(lignes, classe))
      EXPECT_EQ(classe.NumeroCalendrier, classe.OrigineCreation == OCCL_Vide ? 0u : calendrier) << VersUtf8(classe.Nom);
    TypeCours cours;
    b.XiCours()->InitParcours(lignes);
    while (b.XiCours()->ParcoursSuivantEtLire(lignes, cours)) EXPECT_EQ(cours.NumeroCalendrier, calendrier);
  }

  // One parents' meeting session, on a day of its own week in the first
  // trimester, for 6A and 6B, without meetings yet.
  ASSERT_EQ(b.XiSessionRencontre()->NbArticles(), 1u);
  TDynArray<uint32_t> sessions;
  b.XiSessionRencontre()->GetNumerosArticles(sessions);
  TypeSessionRencontre session;
  b.XiSessionRencontre()->LireArticle(sessions[0], session);
  EXPECT_EQ(session.Jour, EncodeDate(2025, 11, 20));
  EXPECT_EQ(session.DebutSession, 16u * 60 + 30);
  EXPECT_EQ(session.Duree, 180u);
  TypePeriodeCalendrier semaine;
  b.XiPeriodeCalendrier()->LireArticle(session.NumeroPeriodeCalendrier, semaine);
  EXPECT_EQ(semaine.DomainePeriode, b.ParametresAnnee()->GetDomaineDeDates(EncodeDate(2025, 11, 17),
                                                                           EncodeDate(2025, 11, 21)));
  TCardinalDynArray classesSession;
  b.XiRelationClasseSessionRencontre()->NumerosClassesDeSession(sessions[0], classesSession);
  std::set<Chaine> nomsSession;
  for (const uint32_t classe : classesSession) {
    TypeClasse ligne;
    b.XiClasse()->LireArticle(classe, ligne);
    nomsSession.insert(ligne.Nom);
  }
  EXPECT_EQ(nomsSession, (std::set<Chaine>{u"6A", u"6B"}));
  EXPECT_EQ(b.XiRencontre()->NbArticles(), 0u);

  // Next year's forecast of the 6ème: two MEFs, a forecast class each with
  // the MEF's head count; a root link per subject of the level (Spanish in
  // the bilingual MEF only), weighted 60/60, its weekly hours as the
  // establishment's whole-class duration (and one split hour for the two
  // sciences); a forecast service per link in its MEF's class, which follows
  // the link; a structure per duration kind, shared by the links of both
  // MEFs that call for the same one. The general MEF's services are
  // fathers: a son per duration kind (13 for its 11 subjects, the two
  // sciences split), each alone on its alignment with its course and a
  // teacher entry of the course's duration, and a class structure per kind.
  ASSERT_EQ(b.XiMEF()->NbArticles(), 2u);
  ASSERT_EQ(b.XiClassePrev()->NbArticles(), 2u);
  ASSERT_EQ(b.XiRelationClassePrevMEF()->NbArticles(), 2u);
  EXPECT_EQ(b.XiRelationMatiereMEF()->NbArticles(), 23u);
  EXPECT_EQ(b.XiServicePrevisionnel()->NbArticles(), 36u);
  EXPECT_EQ(b.XiRelationServicePrevisionnelMatiereMEF()->NbArticles(), 23u);
  EXPECT_EQ(b.XiStructurePRV()->NbArticles(), 14u);
  EXPECT_EQ(b.XiRelationStructureMatiereMEF()->NbArticles(), 27u);
  {
    TDynArray<uint32_t> numeros;
    b.XiRelationClassePrevMEF()->GetNumerosArticles(numeros);
    std::map<uint32_t, uint32_t> classeDeMEF;
    for (const uint32_t numero : numeros) {
      TypeRelationClassePrevMEF classeMEF;
      b.XiRelationClassePrevMEF()->LireArticle(numero, classeMEF);
      TypeMEF mef;
      b.XiMEF()->LireArticle(classeMEF.NumeroMEF, mef);
      TypeClassePrev classe;
      b.XiClassePrev()->LireArticle(classeMEF.NumeroClassePrev, classe);
      TypeNiveau niveau;
      b.XiNiveau()->LireArticle(mef.NumeroNiveau, niveau);
      EXPECT_EQ(niveau.Libelle, u"6ème");
      EXPECT_EQ(classe.NumeroNiveau, mef.NumeroNiveau);
      EXPECT_EQ(classeMEF.Effectif, mef.EffectifMEF);
      EXPECT_TRUE(classeDeMEF.emplace(classeMEF.NumeroMEF, classeMEF.NumeroClassePrev).second);
    }
    TypePonderation ponderation;
    std::map<uint32_t, int32_t> liensDeStructure;
    std::map<uint32_t, std::set<Chaine>> matieresDeMEF;
    b.XiRelationMatiereMEF()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeRelationMatiereMEF lien;
      b.XiRelationMatiereMEF()->LireArticle(numero, lien);
      TypeMatiere matiere;
      b.XiMatiere()->LireArticle(lien.NumeroMatiere, matiere);
      SCOPED_TRACE(VersUtf8(matiere.Code));
      matieresDeMEF[lien.NumeroMEF].insert(matiere.Code);
      EXPECT_EQ(lien.NumeroRelationMere, numero);
      b.XiPonderation()->LireArticle(lien.NumeroPonderation, ponderation);
      EXPECT_EQ(ponderation.Numerateur, 60);
      EXPECT_EQ(ponderation.Denominateur, 60);
      TypeMEF mef;
      b.XiMEF()->LireArticle(lien.NumeroMEF, mef);
      EXPECT_EQ(lien.Effectif, mef.EffectifMEF);
      EXPECT_TRUE(TypeDuree::EstSuperieureAReel(lien.DureeClasseEtablissement, 0));
      const bool sciences = matiere.Code == u"SVT" || matiere.Code == u"PH-CH";
      EXPECT_TRUE(
          TypeDuree::EstEgale(lien.DureeDedoubleeEtablissement, TypeDuree::DepuisReel(sciences ? 1.0 / 24 : 0)));
      // Its one forecast service, in its MEF's class, agrees with it.
      const TypeListeCardinal services =
          b.XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesConformesDeRelation(numero);
      ASSERT_EQ(services.Count(), 1);
      EXPECT_EQ(
          b.XiRelationServicePrevisionnelMatiereMEF()->NumeroServiceCorrespondant(classeDeMEF[lien.NumeroMEF], numero),
          services.Element(0));
      TypeServicePrevisionnel service;
      b.XiServicePrevisionnel()->LireArticle(services.Element(0), service);
      EXPECT_EQ(service.NumeroClassePrev, classeDeMEF[lien.NumeroMEF]);
      EXPECT_FALSE(service.Desactive);
      EXPECT_TRUE(b.RequetesPrevisionnels()->EffectifServiceConformeAuxMEF(services.Element(0)));
      // A structure for each duration kind it has, none for the others.
      for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
        uint32_t structure = 0;
        const bool attendue = genre == gdpClasse || (genre == gdpDedoublee && sciences);
        EXPECT_EQ(b.RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(numero, genre, structure), attendue)
            << static_cast<int>(genre);
        if (structure == 0) continue;
        EXPECT_NE(b.XiRelationStructureMatiereMEF()->NumeroRelation(structure, numero), 0u);
        ++liensDeStructure[structure];
      }
    }
    ASSERT_EQ(matieresDeMEF.size(), 2u);
    // The same subjects in both, Spanish besides in one.
    std::multiset<size_t> tailles;
    std::set<Chaine> communes, toutes;
    for (const auto& entree : matieresDeMEF) {
      const std::set<Chaine>& matieres = entree.second;
      tailles.insert(matieres.size());
      toutes.insert(matieres.begin(), matieres.end());
      communes = communes.empty() ? matieres : communes;
      std::erase_if(communes, [&](const Chaine& A) { return matieres.count(A) == 0; });
    }
    EXPECT_EQ(tailles, (std::multiset<size_t>{11, 12}));
    EXPECT_EQ(communes.size(), 11u);
    EXPECT_EQ(toutes.size(), 12u);
    EXPECT_EQ(toutes.count(u"ESP2") - communes.count(u"ESP2"), 1u);
    // The links of both MEFs share their structures, Spanish's aside.
    int32_t partagees = 0;
    for (const auto& [structure, nombre] : liensDeStructure) partagees += nombre == 2 ? 1 : 0;
    EXPECT_EQ(liensDeStructure.size(), 14u);
    EXPECT_EQ(partagees, 13);

    int32_t peres = 0;
    int32_t sansFils = 0;
    int32_t fils = 0;
    std::set<uint32_t> classesDePeres;
    b.XiServicePrevisionnel()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeServicePrevisionnel pere;
      b.XiServicePrevisionnel()->LireArticle(numero, pere);
      // A son: checked with its father.
      if (pere.NumeroServicePere != numero) continue;
      TypeEnsembleCardinal sesFils;
      b.XiRelationServicesPrevisionnels()->NumerosServicesFils(numero, false, sesFils);
      EXPECT_EQ(static_cast<uint32_t>(sesFils.Count()), pere.NombreDeFils);
      // The bilingual MEF's services carry their durations themselves.
      if (sesFils.Count() == 0) {
        ++sansFils;
        EXPECT_EQ(b.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(numero).Count(), 0);
        continue;
      }
      EXPECT_TRUE(pere.EstPere);
      ++peres;
      classesDePeres.insert(pere.NumeroClassePrev);
      TypeDuree classe{}, dedoublee{};
      for (const uint32_t f : sesFils.VersTableau()) {
        ++fils;
        TypeServicePrevisionnel son;
        b.XiServicePrevisionnel()->LireArticle(f, son);
        EXPECT_FALSE(son.EstPere || son.CreationManuelle || son.Desactive);
        EXPECT_EQ(son.NumeroServicePere, numero);
        EXPECT_EQ(son.NumeroMatiere, pere.NumeroMatiere);
        EXPECT_EQ(son.Effectif, pere.Effectif);
        classe = classe + son.DureeClasse;
        dedoublee = dedoublee + son.DureeDedoublee;
        EXPECT_TRUE(TypeDuree::EstEgaleAReel(son.DureeReduite, 0));
        // One kind each, on an alignment of its own with its course and
        // one teacher entry of the course's duration.
        EXPECT_NE(TypeDuree::EstEgaleAReel(son.DureeClasse, 0), TypeDuree::EstEgaleAReel(son.DureeDedoublee, 0));
        const uint32_t alignement = b.XiServicePrevisionnel()->NumeroAlignementPrevDeService(f);
        ASSERT_NE(alignement, 0u);
        EXPECT_EQ(b.XiServicePrevisionnel()->NombreServicesDAlignement(alignement), 1);
        const uint32_t cours = b.RequetesPrevisionnels()->CoursPrevisionnelDuService(f);
        ASSERT_NE(cours, 0u);
        TypeDuree dureeCours;
        b.RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, false, dureeCours);
        EXPECT_TRUE(TypeDuree::EstSuperieureAReel(dureeCours, 0));
        const TypeListeCardinal professeurs =
            b.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(son.NumeroAlignementMatiere);
        ASSERT_EQ(professeurs.Count(), 1);
        TypeProfesseurPrevisionnel professeur;
        b.XiProfesseurPrevisionnel()->LireArticle(professeurs.Element(0), professeur);
        EXPECT_TRUE(TypeDuree::EstEgale(professeur.Duree, dureeCours));
      }
      EXPECT_TRUE(TypeDuree::EstEgale(classe, pere.DureeClasse));
      EXPECT_TRUE(TypeDuree::EstEgale(dedoublee, pere.DureeDedoublee));
      // A class structure per kind it has.
      const TypeListeCardinal structures =
          b.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(numero);
      EXPECT_EQ(structures.Count(), TypeDuree::EstEgaleAReel(pere.DureeDedoublee, 0) ? 1 : 2);
    }
    EXPECT_EQ(peres, 11);
    EXPECT_EQ(sansFils, 12);
    EXPECT_EQ(fils, 13);
    EXPECT_EQ(classesDePeres.size(), 1u);
    EXPECT_EQ(b.XiCoursPrevisionnel()->NbArticles(), 13u);
    EXPECT_EQ(b.XiStructureClassePrev()->NbArticles(), 13u);
    EXPECT_EQ(b.XiRelationStructureServiceClassePrev()->NbArticles(), 13u);
    EXPECT_EQ(b.XiRelationServicesPrevisionnels()->NbArticles(), 13u);
    EXPECT_EQ(b.XiAlignementPrevisionnel()->NbArticles(), 13u);
    EXPECT_EQ(b.XiProfesseurPrevisionnel()->NbArticles(), 13u);
  }

  // Each pupil belongs to one class for the year (and some, in the fixture
  // week's groups, to a group), and logs in with a login of its own.
  std::map<uint32_t, uint32_t> classeDEleve;
  TParcoursIndex parcours;
  TypeRelationRessourceEleve inscription;
  b.XiRelationRessourceEleve()->InitParcours(parcours);
  while (b.XiRelationRessourceEleve()->ParcoursSuivantEtLire(parcours, inscription)) {
    if (inscription.GenreRessource == TypeGenreRessource::Groupe) continue;
    ASSERT_EQ(inscription.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_TRUE(classeDEleve.emplace(inscription.NumeroEleve, inscription.NumeroRessource).second);
  }
  EXPECT_EQ(classeDEleve.size(), b.XiEleve()->NbArticles());
  std::set<Chaine> logins;
  TypeEleve eleve;
  b.XiEleve()->InitParcours(parcours);
  while (b.XiEleve()->ParcoursSuivantEtLire(parcours, eleve)) {
    TypeAuthentifiant authentifiant;
    b.XiAuthentifiant()->LireArticle(eleve.NumeroAuthentifiant, authentifiant);
    EXPECT_EQ(authentifiant.GenreConnexion, GConnex_Eleves);
    const Chaine login = authentifiant.Login.GetLogin();
    EXPECT_FALSE(login.empty());
    EXPECT_TRUE(logins.insert(login).second) << VersUtf8(login);
    EXPECT_EQ(authentifiant.MotDePasse.GetMotDePasse().size(), 8u);
  }

  // Each course has its class (or group), its teacher and its room over the
  // whole calendar periods its weeks meet; only the fixture week's
  // replacement lasts one week.
  std::map<uint32_t, std::set<TypeGenreRessource>> ressources;
  TypeRelationCoursRessource lien;
  b.XiRelationCoursRessource()->InitParcours(parcours);
  while (b.XiRelationCoursRessource()->ParcoursSuivantEtLire(parcours, lien)) {
    ressources[lien.NumeroCours].insert(lien.GenreRessource);
    TypeCours cours;
    b.XiCours()->LireArticle(lien.NumeroCours, cours);
    EXPECT_TRUE(lien.DomaineRelation ==
                b.RequetesDomaines()->EtendreAuxPeriodes(cours.DomaineCours, cours.NumeroCalendrier));
    EXPECT_TRUE(cours.DomaineCours - lien.DomaineRelation == DomaineVide);
    EXPECT_GT(cours.DomaineCours.NombreSemaines(), cours.StatutCours == EnseignementRemplacement ? 0 : 15);
  }
  EXPECT_EQ(ressources.size(), b.XiCours()->NbArticles());
  for (const auto& [cours, genres] : ressources) {
    EXPECT_EQ(genres.size(), 3u) << cours;
    EXPECT_TRUE(genres.contains(TypeGenreRessource::Professeur) && genres.contains(TypeGenreRessource::Salle)) << cours;
  }

  // Each mark is of a pupil of the class (or of the group) of its
  // assessment's service.
  std::set<std::pair<uint32_t, uint32_t>> membresGroupes;
  b.XiRelationRessourceEleve()->InitParcours(parcours);
  while (b.XiRelationRessourceEleve()->ParcoursSuivantEtLire(parcours, inscription))
    if (inscription.GenreRessource == TypeGenreRessource::Groupe)
      membresGroupes.emplace(inscription.NumeroRessource, inscription.NumeroEleve);
  TypeNoteDEleve note;
  b.XiNoteDEleve()->InitParcours(parcours);
  while (b.XiNoteDEleve()->ParcoursSuivantEtLire(parcours, note)) {
    TypeDevoir devoir;
    b.XiDevoir()->LireArticle(note.NumeroDevoir, devoir);
    TypeService service;
    b.XiService()->LireArticle(devoir.NumeroService, service);
    if (service.NumeroClasse != 0)
      ASSERT_EQ(classeDEleve[note.NumeroEleve], service.NumeroClasse);
    else
      ASSERT_TRUE(membresGroupes.contains({service.NumeroGroupe, note.NumeroEleve}));
  }

  // The external files lie beside the base with the size and digest of
  // their rows; one of them is 200,000 bytes long. The three kinds the web
  // server publishes are there, and a private one.
  const Chaine identifiant = UIntToStr(b.ParametresPropriete()->GetIdentificateur());
  bool grand = false;
  std::set<uint32_t> genres;
  TypeFichierExterne fichier;
  b.XiFichierExterne()->InitParcours(parcours);
  while (b.XiFichierExterne()->ParcoursSuivantEtLire(parcours, fichier)) {
    const std::string sousDossier = VersUtf8(SousDossierFichiersExternes(fichier.Genre, identifiant));
    const std::vector<uint8_t> contenu = Lire(FDossier / "a" / "base" / sousDossier / VersUtf8(fichier.CheminRelatif));
    EXPECT_EQ(static_cast<int64_t>(contenu.size()), fichier.Taille) << VersUtf8(fichier.CheminRelatif);
    EXPECT_EQ(Hachage::MD5EnHexa(Hachage::MD5Buffer(contenu.data(), contenu.size())), fichier.Checksum);
    grand = grand || fichier.Taille == 200000;
    genres.insert(fichier.Genre);
  }
  EXPECT_TRUE(grand);
  EXPECT_EQ(genres, (std::set<uint32_t>{1, 2, 6, 7}));
}

// The fixture week (README.md): the holiday of the week, the support group
// of two classes beside the workshop, the lesson replaced in the week by one
// of the same places and the one cancelled, the lesson-book entries, the
// one open absence of the base, the meals missed and validated.
TEST_F(GenerationBaseScolaire, LaSemaineDEssaiTientEnsemble) {
  fs::path chemin;
  Generer(11, "s", chemin);
  TBaseRelue relue(Lire(chemin));
  ASSERT_FALSE(relue.Erreur && relue.Erreur->EstErreur()) << VersUtf8(relue.Erreur->GetMessage());
  TBaseXiVlm& b = *relue.BaseXi;
  TypeDomaine semaine11;
  semaine11.Inclure(11);

  EXPECT_TRUE(b.XiJourFerie()->EstJourFerie(EncodeDate(2025, 11, 11)));
  EXPECT_TRUE(b.XiJourFerie()->EstJourFerie(EncodeDate(2026, 1, 2)));
  EXPECT_FALSE(b.XiJourFerie()->EstJourFerie(EncodeDate(2025, 11, 12)));

  std::map<uint32_t, uint32_t> classeDEleve;
  std::map<Chaine, std::set<uint32_t>> elevesDeGroupe;
  TParcoursIndex parcours;
  TypeRelationRessourceEleve inscription;
  b.XiRelationRessourceEleve()->InitParcours(parcours);
  while (b.XiRelationRessourceEleve()->ParcoursSuivantEtLire(parcours, inscription)) {
    if (inscription.GenreRessource == TypeGenreRessource::Classe) {
      classeDEleve[inscription.NumeroEleve] = inscription.NumeroRessource;
    } else {
      TypeGroupe groupe;
      b.XiGroupe()->LireArticle(inscription.NumeroRessource, groupe);
      elevesDeGroupe[groupe.NomVIRAMEL].insert(inscription.NumeroEleve);
    }
  }
  // The week's two groups (the realistic school adds its Latin groups).
  ASSERT_EQ(elevesDeGroupe.count(u"6A-6B Soutien") + elevesDeGroupe.count(u"6A Atelier"), 2u);
  std::set<uint32_t> classesSoutien, classesAtelier;
  for (const uint32_t eleve : elevesDeGroupe[u"6A-6B Soutien"]) classesSoutien.insert(classeDEleve[eleve]);
  for (const uint32_t eleve : elevesDeGroupe[u"6A Atelier"]) classesAtelier.insert(classeDEleve[eleve]);
  EXPECT_EQ(classesSoutien.size(), 2u);
  EXPECT_EQ(classesAtelier.size(), 1u);

  ASSERT_EQ(b.XiRelationCoursSubstitut()->NbArticles(), 1u);
  TypeRelationCoursSubstitut substitution;
  b.XiRelationCoursSubstitut()->InitParcours(parcours);
  ASSERT_TRUE(b.XiRelationCoursSubstitut()->ParcoursSuivantEtLire(parcours, substitution));
  TypeCours normal, remplacement;
  b.XiCours()->LireArticle(substitution.NumeroCoursNormal, normal);
  b.XiCours()->LireArticle(substitution.NumeroCoursSubstitut, remplacement);
  EXPECT_EQ(normal.StatutCours, EnseignementNormal);
  EXPECT_EQ(remplacement.StatutCours, EnseignementRemplacement);
  EXPECT_EQ(normal.Place, remplacement.Place);
  EXPECT_TRUE(remplacement.DomaineCours == semaine11);
  EXPECT_TRUE(substitution.Domaine == semaine11);
  ASSERT_EQ(b.XiAnnulationCours()->NbArticles(), 1u);

  int32_t publiees = 0;
  TypeCahierDeTexte entree;
  b.XiCahierDeTexte()->InitParcours(parcours);
  while (b.XiCahierDeTexte()->ParcoursSuivantEtLire(parcours, entree)) publiees += entree.Publie ? 1 : 0;
  EXPECT_EQ(b.XiCahierDeTexte()->NbArticles(), 4u);
  EXPECT_EQ(publiees, 2);

  int32_t ouvertes = 0;
  TypeAbsenceEleve absence;
  b.XiAbsenceEleve()->InitParcours(parcours);
  while (b.XiAbsenceEleve()->ParcoursSuivantEtLire(parcours, absence))
    ouvertes += absence.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte ? 1 : 0;
  EXPECT_EQ(ouvertes, 1);
  ASSERT_EQ(b.XiAbsenceRepas()->NbArticles(), 1u);
  TypeAbsenceRepas repas;
  b.XiAbsenceRepas()->InitParcours(parcours);
  ASSERT_TRUE(b.XiAbsenceRepas()->ParcoursSuivantEtLire(parcours, repas));
  EXPECT_TRUE(repas.GenreAbsenceRepas[0].Contient(EAR_Validee) && repas.GenreAbsenceRepas[1].Contient(EAR_Validee));
}

// The fixture's table as the scripts read it, beside the generator: under
// the checkout that ctest names, else beside this source.
std::vector<std::vector<std::string>> LignesTsv() {
  const fs::path dossier = fs::path(DossierSourcesEssai()) / "tools" / "GenerateurBaseScolaire";
  std::ifstream flux(dossier / "comptes-essai.tsv");
  std::vector<std::vector<std::string>> lignes;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    std::vector<std::string> champs(1);
    for (const char c : ligne) {
      if (c == '\t')
        champs.emplace_back();
      else
        champs.back() += c;
    }
    lignes.push_back(champs);
  }
  return lignes;
}

TEST(ComptesEssai, LaTableDesScriptsEstCelleDuGenerateur) {
  const std::vector<std::vector<std::string>> lignes = LignesTsv();
  const std::vector<TCompteEssai>& comptes = ComptesEssai();
  ASSERT_EQ(lignes.size(), comptes.size() + 1);
  EXPECT_EQ(lignes[0], (std::vector<std::string>{"cas", "genre", "login", "mot_de_passe", "espaces", "refus"}));
  std::set<std::string> logins;
  for (size_t i = 0; i < comptes.size(); ++i) {
    const TCompteEssai& compte = comptes[i];
    EXPECT_EQ(lignes[i + 1], (std::vector<std::string>{compte.Cas, std::to_string(compte.GenreUtilisateur),
                                                       VersUtf8(compte.Login), VersUtf8(compte.MotDePasse),
                                                       compte.EspacesAcceptes, compte.Refus}));
    // Logins are stored upper-cased; the passwords mix both cases, so that a
    // password typed in capitals proves the key is lower-cased.
    const std::string login = VersUtf8(compte.Login);
    EXPECT_TRUE(logins.insert(login).second) << login;
    EXPECT_EQ(VersUtf8(UpperCase(compte.Login)), login);
    EXPECT_NE(VersUtf8(UpperCase(compte.MotDePasse)), VersUtf8(compte.MotDePasse)) << compte.Cas;
    EXPECT_NE(VersUtf8(LowerCase(compte.MotDePasse)), VersUtf8(compte.MotDePasse)) << compte.Cas;
  }
}

TEST_F(GenerationBaseScolaire, LesComptesDEssaiSeConnectentAvecLeurMotDePasse) {
  fs::path chemin;
  Generer(3, "c", chemin);
  TBaseRelue relue(Lire(chemin));
  ASSERT_FALSE(relue.Erreur && relue.Erreur->EstErreur()) << VersUtf8(relue.Erreur->GetMessage());
  TBaseXiVlm& b = *relue.BaseXi;

  // The one own login of each fixture account, with its password.
  std::map<std::string, uint32_t> authentifiants;
  TParcoursIndex parcours;
  TypeAuthentifiant authentifiant;
  b.XiAuthentifiant()->InitParcours(parcours);
  while (b.XiAuthentifiant()->ParcoursSuivantEtLire(parcours, authentifiant)) {
    if (authentifiant.GenreAuthentifiant != GAut_Tarvik) continue;
    const std::string login = VersUtf8(authentifiant.Login.GetLogin());
    for (const TCompteEssai& compte : ComptesEssai()) {
      if (login != VersUtf8(compte.Login)) continue;
      EXPECT_TRUE(authentifiants.emplace(login, parcours.NumeroCourant).second) << login;
      EXPECT_EQ(VersUtf8(authentifiant.MotDePasse.GetMotDePasse()), VersUtf8(compte.MotDePasse)) << login;
    }
  }
  ASSERT_EQ(authentifiants.size(), ComptesEssai().size());
  auto authentifiantDe = [&](const char* ACas) {
    for (const TCompteEssai& compte : ComptesEssai())
      if (std::string(compte.Cas) == ACas) return authentifiants[VersUtf8(compte.Login)];
    return 0u;
  };
  // The row of each kind holding the login.
  auto ligneDe = [&](auto* ATable, auto& ALigne, const char* ACas) {
    const uint32_t attendu = authentifiantDe(ACas);
    TParcoursIndex p;
    ATable->InitParcours(p);
    while (ATable->ParcoursSuivantEtLire(p, ALigne))
      if (ALigne.NumeroAuthentifiant == attendu) return p.NumeroCourant;
    return 0u;
  };

  // Teachers: web access and both inputs; no web access; web access without
  // the lesson book and the roll call.
  struct TCasProfesseur {
    const char* Cas;
    bool Internet;
    bool Saisies;
  };
  for (const TCasProfesseur& c : {TCasProfesseur{"enseignant", true, true},
                                  TCasProfesseur{"enseignant-sans-internet", false, true},
                                  TCasProfesseur{"enseignant-sans-saisie", true, false}}) {
    TypeProfesseur professeur;
    ASSERT_NE(ligneDe(b.XiProfesseur(), professeur, c.Cas), 0u) << c.Cas;
    TypeAutorisationProfesseur profil;
    b.XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
    EXPECT_EQ(bool(profil.AutInternet.SaisieNotes), c.Internet) << c.Cas;
    EXPECT_EQ(bool(profil.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte), c.Saisies) << c.Cas;
    EXPECT_EQ(bool(profil.AutInternet.AutAbsence.AutoriserSaisie), c.Saisies) << c.Cas;
    EXPECT_EQ(bool(profil.AutInternet.AutCahierDeTexte.JoindreDocument), c.Saisies) << c.Cas;
  }
  TypeEleve eleve;
  const uint32_t numeroEleve = ligneDe(b.XiEleve(), eleve, "eleve");
  ASSERT_NE(numeroEleve, 0u);

  // The guardian of two pupils, one of them the fixture's pupil; the other
  // guardian has none.
  TypeResponsable responsable;
  const uint32_t parent = ligneDe(b.XiResponsable(), responsable, "parent");
  const uint32_t seul = ligneDe(b.XiResponsable(), responsable, "parent-sans-eleve");
  ASSERT_NE(parent, 0u);
  ASSERT_NE(seul, 0u);
  std::set<uint32_t> enfants;
  TypeRelationEleveResponsable relation;
  b.XiRelationEleveResponsable()->InitParcours(parcours);
  while (b.XiRelationEleveResponsable()->ParcoursSuivantEtLire(parcours, relation)) {
    EXPECT_NE(relation.NumeroResponsable, seul);
    if (relation.NumeroResponsable == parent && relation.AccesEspaceParents) enfants.insert(relation.NumeroEleve);
  }
  EXPECT_EQ(enfants.size(), 2u);
  EXPECT_EQ(enfants.count(numeroEleve), 1u);

  // The third guardian has one child, in the final year: the first pupil of
  // the first 3ème class.
  const uint32_t parentTroisieme = ligneDe(b.XiResponsable(), responsable, "parent-troisieme");
  ASSERT_NE(parentTroisieme, 0u);
  std::vector<uint32_t> enfantsTroisieme;
  b.XiRelationEleveResponsable()->InitParcours(parcours);
  while (b.XiRelationEleveResponsable()->ParcoursSuivantEtLire(parcours, relation))
    if (relation.NumeroResponsable == parentTroisieme && relation.AccesEspaceParents)
      enfantsTroisieme.push_back(relation.NumeroEleve);
  ASSERT_EQ(enfantsTroisieme.size(), 1u);
  EXPECT_TRUE(b.XiClasse()->EstClasseDeTroisieme(b.RequetesEleve()->DerniereClasseDEleveSurAnnee(enfantsTroisieme[0])));

  // The supervisor's two interns.
  TypeMaitreDeStage maitre;
  const uint32_t numeroMaitre = ligneDe(b.XiMaitreDeStage(), maitre, "maitre-de-stage");
  ASSERT_NE(numeroMaitre, 0u);
  int32_t stages = 0;
  TypeRelationStageMaitreDeStage suivi;
  b.XiRelationStageMaitreDeStage()->InitParcours(parcours);
  while (b.XiRelationStageMaitreDeStage()->ParcoursSuivantEtLire(parcours, suivi))
    if (suivi.NumeroMaitreDeStage == numeroMaitre) ++stages;
  EXPECT_EQ(stages, 2);

  // One inspector's discipline has teachers, the other's none.
  auto professeursInspectes = [&](const char* ACas) {
    TypeInspecteurPedagogique inspecteur;
    const uint32_t numero = ligneDe(b.XiInspecteurPedagogique(), inspecteur, ACas);
    EXPECT_NE(numero, 0u) << ACas;
    std::set<uint32_t> disciplines;
    TypeRelationInspecteurDiscipline lien;
    TParcoursIndex p;
    b.XiRelationInspecteurDiscipline()->InitParcours(p);
    while (b.XiRelationInspecteurDiscipline()->ParcoursSuivantEtLire(p, lien))
      if (lien.NumeroInspecteur == numero) disciplines.insert(lien.NumeroDiscipline);
    EXPECT_EQ(disciplines.size(), 1u) << ACas;
    int32_t professeurs = 0;
    TypeProfesseur professeur;
    b.XiProfesseur()->InitParcours(p);
    while (b.XiProfesseur()->ParcoursSuivantEtLire(p, professeur))
      if (professeur.NumeroDiscipline != 0 && disciplines.count(professeur.NumeroDiscipline) != 0) ++professeurs;
    return professeurs;
  };
  EXPECT_GT(professeursInspectes("inspecteur"), 0);
  EXPECT_EQ(professeursInspectes("inspecteur-sans-professeur"), 0);

  // Every desktop space is published with tabs to open.
  TXiPublicationSurInternet* publication = b.XiPublicationSurInternet();
  for (const TypeGenreEspace espace : {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                                       Espace_Academie, Espace_Etablissement}) {
    EXPECT_TRUE(publication->EstEspacePublie(espace)) << espace;
    EXPECT_FALSE(publication->GetOngletsPublies(espace, 0) == TypeGenresOngletInternet()) << espace;
  }
  // The mobile spaces too: their tabs are those of their desktop space.
  for (const TypeGenreEspace espace : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur})
    EXPECT_TRUE(publication->EstEspacePublie(espace)) << espace;

  // The staff member enters on the web and is linked to a class.
  TypePersonnel personnel;
  const uint32_t numeroPersonnel = ligneDe(b.XiPersonnel(), personnel, "personnel");
  ASSERT_NE(numeroPersonnel, 0u);
  TypeAutorisationPersonnel profil;
  b.XiAutorisationPersonnel()->LireArticle(personnel.NumeroAutorisation, profil);
  EXPECT_TRUE(profil.Autorisations[MCP_Net].SaisieAutorisee);
  TypeRelationPersonnelRessource lien;
  bool lie = false;
  b.XiRelationPersonnelRessource()->InitParcours(parcours);
  while (b.XiRelationPersonnelRessource()->ParcoursSuivantEtLire(parcours, lien))
    lie = lie || (lien.NumeroPersonnel == numeroPersonnel && lien.GenreRessource == TypeGenreRessource::Classe);
  EXPECT_TRUE(lie);
}

}  // namespace

}  // namespace GenerateurBaseScolaireTest
