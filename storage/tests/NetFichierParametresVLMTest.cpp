// The parameters file of the product base: the order of the groups in the
// forms of versions 12 to 19, 11 and 20, reading in progress meanwhile, the
// oldest fixed layout (a whole file as far as it is read, its header and
// closing block as byte vectors, a file or header cut short) and the refusal
// of what cannot be read.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/ParametresGlobauxBase.h"
#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/NetParametresBase.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionNet.h"
#include "foundation/NetFormatter.h"
#include "platform/DateHeure.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/tests/NetFichierParametresEssai.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_RegimeEleve.h"

namespace NetFichierParametresVLMTest {

namespace {

using TListeTags = std::vector<std::string>;

TOctetsFichierParametres Tags(const TListeTags& ATags) {
  TOctetsFichierParametres o;
  for (const std::string& tag : ATags) o.T(tag);
  return o;
}

const TListeTags cTagsCourants = {"PROP", "GRL",  "ANNEE", "LIBL", "PCF",  "MON",  "PTA", "PID", "CTCT", "IMP",
                                  "SIT",  "CALC", "PGEP",  "PRV",  "RESS", "STAT", "ABS", "NOT", "BRE",  "EXP"};
const TListeTags cTagsAvantQEL12 = {"GRL", "PCF", "CTCT"};
const TListeTags cTagsApresQEL12 = {"ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP", "PID", "MON"};

TListeTags Concatener(const TListeTags& A, const TListeTags& B) {
  TListeTags resultat = A;
  resultat.insert(resultat.end(), B.begin(), B.end());
  return resultat;
}

// The parameters stream of versions 12 to 19.
std::vector<uint8_t> FluxVersions12A19() {
  TOctetsFichierParametres o = Tags(cTagsAvantQEL12);
  o.GroupeQEL12A19();
  const TOctetsFichierParametres apres = Tags(cTagsApresQEL12);
  o.V.insert(o.V.end(), apres.V.begin(), apres.V.end());
  return o.V;
}

void Lire(const TContexteFichierParametres& AContexte, TFluxParametresTrv& AFlux) {
  IPtr<IResultat> erreur;
  AContexte.Fichier()->LireParametres(&AFlux.Formatter, erreur);
  EXPECT_FALSE(erreur);
}

// A reader of the old grade-book files: its head reading puts a mark in the
// count header of the base's slot, and it notes the header handed back.
class TFormatterCarnetEssai : public TNetFormatter, public IFormatterTessarinAncien {
 public:
  explicit TFormatterCarnetEssai(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  int32_t LireVersion(TypeVersion&, TypeProduitMorvaneKelsa&) override { return -1; }
  uint32_t NombreArticles(const Chaine&) override { return 0; }
  void DefinirEntete(const TypeEnteteComptesTessarin& AEntete) override {
    Appels.push_back("entete");
    Entete = AEntete;
  }
  void LireEnteteComptes(TypeEnteteComptesTessarin& AEntete) override { AEntete = Entete; }
  void LireParametres(IFormatter* AFormatter, TNetBase* ANetBase, TypeTableEntetesComptesTessarin& ATable) override {
    Appels.push_back("parametres");
    EXPECT_EQ(AFormatter, static_cast<IFormatter*>(this));
    EXPECT_TRUE(ANetBase->EstOperationEnCours(onb_Lecture));
    const size_t numero = ANetBase->GetNumeroBase();
    if (ATable.size() <= numero) ATable.resize(numero + 1);
    ATable[numero].fill(0);
    ATable[numero][0] = 0x2A;
  }
  std::vector<std::string> Appels;
  TypeEnteteComptesTessarin Entete{};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFormatterCarnetEssai, IFormatterTessarinAncien>(this, AIID, AObj) ||
           TNetFormatter::ChercherInterface(AIID, AObj);
  }
};

// A grade-book base whose grade-book group was not declared.
class TNetBaseCarnetSansGroupeEssai : public TNetBaseFichierParametresEssai, public INetBaseTessarin {
 public:
  TNetBaseCarnetSansGroupeEssai(TBaseXi* ABaseXi, TJournalGroupesEssai* AJournal)
      : TNetBaseFichierParametresEssai(ClasseFichierParametres<TNetFichierParametresVLM>(), ABaseXi, false, AJournal) {}
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseCarnetSansGroupeEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseFichierParametresEssai::ChercherInterface(AIID, AObj);
  }
};

// The header block of the oldest form.
std::vector<uint8_t> EnteteAncienne() {
  std::vector<uint8_t> e(64, 0);
  const auto mot = [&e](size_t ADecalage, uint16_t AValeur) { std::memcpy(&e[ADecalage], &AValeur, 2); };
  mot(8, 77);     // the counter: the property block's operation 1
  mot(10, 1234);  // identifier
  e[12] = 2;      // hyper-note kind: on the establishment
  mot(14, 5);
  mot(16, 6);
  mot(20, 1);  // DOS file names
  mot(22, 0);  // period choice of the base: 0 is the first period
  e[24] = 2;   // export of uncalculated subjects: flexible
  mot(28, 1);
  mot(30, 1);
  mot(32, 1);
  mot(34, 1);
  mot(36, 0x0105);  // the single-user stored flag
  mot(38, 1);
  mot(40, 3);  // first day of the week
  mot(44, 1);
  mot(46, 1);
  e[48] = 2;  // rounding: next point
  e[50] = 1;  // marking by term
  mot(54, 1);
  mot(60, 1);
  return e;
}

TOctetsFichierParametres& Zeros(TOctetsFichierParametres& AOctets, size_t ANombre) {
  AOctets.V.insert(AOctets.V.end(), ANombre, 0);
  return AOctets;
}

// A single-byte short string of ACapacite.
TOctetsFichierParametres& ChaineCourte(TOctetsFichierParametres& AOctets, size_t ACapacite, const std::string& AAnsi) {
  AOctets.B(static_cast<uint8_t>(AAnsi.size())).Brut(AAnsi.data(), AAnsi.size());
  return Zeros(AOctets, ACapacite - AAnsi.size());
}

// An oldest-form file of version 10, as far as this program reads it (up
// to the certificate's thresholds).
std::vector<uint8_t> FormeAncienne() {
  TOctetsFichierParametres o;
  o.V = EnteteAncienne();
  o.C(0xDEADBEEF);  // from 9.0.0.0: not used
  ChaineCourte(o, 40, "COLLEGE");
  o.D(45100).D(45200);  // period dates
  o.D(45170).D(45500);  // the year's bounds
  o.D(45175).D(45480);  // marking start and end
  // The year: the six period end dates, then the worked half-days of the
  // stored days (Monday first), all worked but the afternoon of day 1.
  o.D(45260);
  Zeros(o, 40);
  for (int jour = 0; jour < 7; ++jour) o.B(1).B(jour == 1 ? 0 : 1);
  Zeros(o, 256);
  // The establishment information: its name ("Collège Pasteur", code page
  // 1252), the other fields empty.
  const std::string nom = "Coll\xE8ge Pasteur";
  ChaineCourte(o, 255, nom);
  Zeros(o, 950 - 256);
  for (const uint32_t choix : {1u, 2u, 3u, 4u, 1u}) o.C(choix);  // periods of marking kinds 0 to 4
  o.B(1).B(1).B(1).B(1).B(1).B(0).B(0);                          // open days, Monday first
  // The raw grid: 1 place per sequence, 2 sequences per day, half-board
  // place 1, every week of the first frequency.
  o.C(0).C(1).C(2);
  Zeros(o, 16);
  o.C(1).B(0);
  for (int semaine = 0; semaine < 52; ++semaine) o.B(1);
  Zeros(o, 3);
  Zeros(o, 2 * 3 * 24);  // the labels: no tag, 2 tables of 3 entries
  Zeros(o, 624);         // the old identity record
  // The two passwords, each with its single-user entry: the first flag of
  // the first entry set, the first number of the second 9.
  Zeros(o, 16).B(1);
  Zeros(o, 23);
  Zeros(o, 16);
  Zeros(o, 12).C(9);
  Zeros(o, 8);
  ChaineCourte(o, 12, "2023-2024");                          // the year text
  Zeros(o, 24);                                              // the property record of op 2
  Zeros(o, 2);                                               // not used
  for (const uint32_t choix : {4u, 3u, 2u, 1u}) o.C(choix);  // periods of marking kinds 5 to 8
  o.D(45300);                                                // the import suspension
  Zeros(o, 48);
  Zeros(o, 17);  // report options, their annotation flag off
  Zeros(o, 19);  // report-card options, the same
  o.B(1);        // the default service, its first flag set
  Zeros(o, 10);
  o.D(45310).D(45320);  // last SMS update, last modification
  o.D(45330);           // not used in this product
  o.C(7).C(0).C(0).C(9);
  Zeros(o, 7);
  o.C(15);  // default lateness duration
  // The automatic import: by day, every 5.
  o.B(1);
  Zeros(o, 15).C(5);
  Zeros(o, 360 - 20);
  o.C(11).C(12);  // the certificate's thresholds
  return o.V;
}

// The services the old establishment information needs, on the test base.
struct TGardeServicesFormeAncienne {
  explicit TGardeServicesFormeAncienne(TBaseXiTrv* AXi) : Xi(AXi) {
    Xi->SetServices(&Liste);
    auto* services = new ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai(Xi);
    services->Recenser(Liste);
  }
  // The base object lets the list go before the list goes.
  ~TGardeServicesFormeAncienne() { Xi->SetServices(nullptr); }
  TBaseXiTrv* Xi;
  TListeProxiesServicesInvocables Liste;
};

}  // namespace

TEST(NetFichierParametresVLM, OrdreDesGroupesSelonLaVersion) {
  struct TCas {
    std::initializer_list<uint8_t> Version;
    std::vector<uint8_t> Flux;
    TListeTags Lus;
  };
  const TCas cas[] = {
      {{12, 0, 0, 0}, FluxVersions12A19(), Concatener(cTagsAvantQEL12, cTagsApresQEL12)},
      {{19, 9, 0, 0}, FluxVersions12A19(), Concatener(cTagsAvantQEL12, cTagsApresQEL12)},
      {{20, 0, 0, 0}, Tags(cTagsCourants).V, cTagsCourants},
      {{21, 0, 0, 15}, Tags(cTagsCourants).V, cTagsCourants},
  };
  for (const TCas& c : cas) {
    TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), c.Version, false);
    TFluxParametresTrv flux(c.Flux);
    Lire(contexte, flux);
    EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
    EXPECT_EQ(contexte.Journal.Tags, c.Lus);
    // Reading was in progress for every group and is over.
    EXPECT_EQ(contexte.Journal.LectureEnCours, std::vector<bool>(c.Lus.size(), true));
    EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture));
    // No establishment information in these forms: no base-establishment row.
    EXPECT_EQ(contexte.Xi->XiEtablissementBase()->NbArticles(), 0u);
  }
  // The form of 12 to 19 read as 20 meets the grid where the properties are.
  TContexteFichierParametres version20(ClasseFichierParametres<TNetFichierParametresVLM>(), {20, 0, 0, 0}, false);
  TFluxParametresTrv flux(FluxVersions12A19());
  IPtr<IResultat> erreur;
  EXPECT_THROW(version20.Fichier()->LireParametres(&flux.Formatter, erreur), EExceptionLectureFichier);
  EXPECT_FALSE(version20.Base->EstOperationEnCours(onb_Lecture));
}

TEST(NetFichierParametresVLM, GroupeDuCarnetApresLesAutres) {
  // The groups of 12 to 19 are read, then the grade-book group is due.
  TJournalGroupesEssai journal;
  std::unique_ptr<TBaseXiTrvEssai> xi = NouvelleBaseXiTrvEssai();
  TNetBaseCarnetSansGroupeEssai base(xi.get(), &journal);
  base.SetProduit(PMK_VIRAMEL);
  base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({19, 0, 0, 0}), true);
  TFluxParametresTrv flux(FluxVersions12A19());
  IPtr<IResultat> erreur;
  try {
    base.GetFichierParametres()->LireParametres(&flux.Formatter, erreur);
    FAIL() << "un carnet sans son groupe est lu";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres de base incorrect (décalage ?)");
  }
  EXPECT_EQ(journal.Tags, Concatener(cTagsAvantQEL12, cTagsApresQEL12));
  EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
  EXPECT_FALSE(base.EstOperationEnCours(onb_Lecture));
}

TEST(NetFichierParametresVLM, OperationDeLectureDejaEnCoursGardee) {
  TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {21, 0, 0, 0}, false);
  contexte.Base->DebuterOperation(onb_Lecture);
  TFluxParametresTrv flux(Tags(cTagsCourants).V);
  Lire(contexte, flux);
  EXPECT_TRUE(contexte.Base->EstOperationEnCours(onb_Lecture));
}

TEST(NetFichierParametresVLM, Version11AvecAnciensGroupes) {
  TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {11, 5, 0, 0}, false);
  TListeProxiesServicesInvocables liste;
  contexte.Xi->SetServices(&liste);
  // The base object lets the list go before the list goes.
  struct TGardeServices {
    TBaseXiTrv* Xi;
    ~TGardeServices() { Xi->SetServices(nullptr); }
  } garde{contexte.Xi.get()};
  auto* services = new ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai(contexte.Xi.get());
  services->Recenser(liste);

  TOctetsFichierParametres o = Tags({"PCF"});
  // The old timetable group of 11: grid flags, eight numbers, weeks, the
  // afternoon flag, the import and the sequence length.
  o.T("QEL").B(1).C(2).K().C(0).C(2).C(10).C(0).C(0).C(0).C(0).C(8).K();
  for (int semaine = 0; semaine < 52; ++semaine) o.K().B(1).K();
  o.B(0).K().C(0).D(0).C(0).T("");
  for (int date = 0; date < 7; ++date) o.D(0);
  o.C(0).D(0).C(0).K().C(50);
  const TOctetsFichierParametres milieu = Tags({"ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP", "PID"});
  o.V.insert(o.V.end(), milieu.V.begin(), milieu.V.end());
  // The old establishment information, then the single-user group.
  o.T("IET");
  for (const char* texte : {"69001", "", "", "", "04", "Lyon", "Lycée Hugo", "", "", "0690001A", "69", "Lyon", ""})
    o.T(texte);
  o.T("MON");

  // The identity group of these versions makes the main letterhead, which
  // new base-establishment rows take.
  TXiEntete* entetes = contexte.Xi->XiEntete();
  TypeEnteteCP entete;
  entetes->InitialiserArticle(entete);
  entete.Libelle = u"Principale";
  const uint32_t entetePrincipale = entetes->Creer(entete);
  entetes->SetNumeroEntetePrincipal(entetePrincipale);

  TFluxParametresTrv flux(o.V);
  Lire(contexte, flux);
  EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
  EXPECT_EQ(contexte.Journal.Tags,
            (TListeTags{"PCF", "ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP", "PID", "MON"}));
  EXPECT_EQ(contexte.Xi->ParametresGrille()->GetSequencesParJour(), 10u);
  EXPECT_DOUBLE_EQ(static_cast<double>(contexte.Xi->ParametresGrille()->GetDureeSequence()), 50.0 / 1440.0);
  ASSERT_EQ(contexte.Xi->XiEtablissement()->NbArticles(), 1u);
  TypeEtablissement etablissement;
  contexte.Xi->XiEtablissement()->LireArticle(*contexte.Xi->XiEtablissement()->begin(), etablissement);
  EXPECT_EQ(etablissement.Nom, u"Lycée Hugo");
  // Once the groups are read, the establishment is the base's own: the
  // principal base-establishment row refers to it.
  TXiEtablissementBase* etablissementsBase = contexte.Xi->XiEtablissementBase();
  ASSERT_EQ(etablissementsBase->NbArticles(), 1u);
  TypeEtablissementBase etablissementBase;
  etablissementsBase->LireArticle(*etablissementsBase->begin(), etablissementBase);
  EXPECT_EQ(etablissementBase.Rang, Et_Principal);
  EXPECT_EQ(etablissementBase.NumeroEtablissement, *contexte.Xi->XiEtablissement()->begin());
  EXPECT_EQ(etablissementBase.NumeroEnteteParDefaut, entetePrincipale);
}

TEST(NetFichierParametresVLM, FormeLaPlusAncienne) {
  TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, true);
  TGardeServicesFormeAncienne services(contexte.Xi.get());
  TBaseXiTrv* xi = contexte.Xi.get();
  ParametresGlobauxBase::DeBase(xi->NumeroBase()) = TypeParametresGlobauxBase();
  const std::vector<uint8_t> octets = FormeAncienne();
  std::vector<uint8_t> fichier = octets;
  // What the program cannot read follows: it is left where it is.
  fichier.insert(fichier.end(), 700, 0x5A);
  TFluxParametresTrv flux(fichier);
  IPtr<IResultat> erreur;
  try {
    contexte.Fichier()->LireParametres(&flux.Formatter, erreur);
    FAIL() << "la suite de la forme la plus ancienne est lue";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(),
              u"Les paramètres d'une base de version 10.0.0.0 ne sont pas lisibles par cette version "
              u"au-delà des seuils du brevet");
  }
  EXPECT_EQ(flux.Flux.GetPosition(), static_cast<int64_t>(octets.size()));
  EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture));

  // The header block.
  EXPECT_EQ(xi->ParametresPropriete()->GetIdentProfesseurProprietaire(), 77u);
  EXPECT_EQ(xi->ParametresPropriete()->GetIdentificateur(), 1234u);
  EXPECT_EQ(xi->ParametresNotation()->GetGenreHyperNoteParDefaut(), TypeGenreHyperNote::SurLEtablissement);
  EXPECT_EQ(xi->ParametresNotation()->GetEcartHyperNoteHaut(), 5u);
  EXPECT_EQ(xi->ParametresNotation()->GetEcartHyperNoteBas(), 6u);
  EXPECT_TRUE(xi->ParametresConfiguration()->GetNomFichierDOS());
  EXPECT_EQ(xi->ParametresExportNotanet()->GetOptionExportMMNonCalculees(), ExportSouple);
  EXPECT_FALSE(xi->ParametresExportNotanet()->GetOptionExportMMFacultative());
  EXPECT_TRUE(xi->ParametresConfiguration()->GetCompresserFichierDeNotes());
  EXPECT_TRUE(xi->ParametresImpression()->GetImprimerMoyenneGenerale());
  EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetDemiJourneeBruteBulletin());
  EXPECT_EQ(xi->ParametresMonoposte()->GetDrapeauStocke(), 0x0105);
  EXPECT_TRUE(xi->ParametresGrille()->GetGrilleImposeeParQEL());
  EXPECT_EQ(xi->ParametresGrille()->GetPremierJourSemaine(), 3u);
  EXPECT_EQ(xi->ParametresBrevet()->GetArrondiGeneral(), Type_Arrondi::TypeArrondi::PointSuperieur);
  EXPECT_EQ(xi->ParametresNotation()->GetNotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionFilieres());
  EXPECT_EQ(xi->ParametresMonoposte()->GetMode(), 1);
  // The name and the dates.
  EXPECT_EQ(xi->ParametresPropriete()->GetNomBaseViramel(), u"COLLEGE");
  EXPECT_EQ(xi->ParametresPropriete()->GetPremiereDatePeriode(), 45100);
  EXPECT_EQ(xi->ParametresPropriete()->GetSecondeDatePeriode(), 45200);
  TParametresAnnee* annee = xi->ParametresAnnee();
  EXPECT_EQ(annee->GetPremiereDate(), 45170);
  EXPECT_EQ(annee->GetDerniereDate(), 45500);
  EXPECT_EQ(annee->GetDateNotationDebut(), 45175);
  EXPECT_EQ(annee->GetDateNotationFin(), 45480);
  EXPECT_EQ(annee->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre), 45260);
  EXPECT_EQ(annee->GetAnneeScolaire(), u"2023-2024");
  // The program's settings of the base: word 22 at 0 is the first period,
  // then the period of each of the nine marking kinds.
  const TypeParametresGlobauxBase& globaux = ParametresGlobauxBase::DeBase(xi->NumeroBase());
  EXPECT_EQ(globaux.ChoixPeriode, 2);
  EXPECT_EQ(globaux.ChoixParNotation, (std::array<uint32_t, 9>{1, 2, 3, 4, 1, 4, 3, 2, 1}));
  // The establishment information.
  ASSERT_EQ(xi->XiEtablissement()->NbArticles(), 1u);
  TypeEtablissement etablissement;
  xi->XiEtablissement()->LireArticle(*xi->XiEtablissement()->begin(), etablissement);
  EXPECT_EQ(etablissement.Nom, u"Collège Pasteur");
  // The grid: 2 sequences of 1 place; the first day of the week is 3, so
  // stored days 0 to 4 (Monday first) are grid days 6, 0, 1, 2, 3; the
  // afternoon of stored day 1 is not worked.
  TParametresGrille* grille = xi->ParametresGrille();
  EXPECT_EQ(grille->GetSequencesParJour(), 2u);
  EXPECT_EQ(grille->GetPlacesParSequence(), 1u);
  for (uint32_t jour = 0; jour < 7; ++jour) EXPECT_EQ(bool(grille->GetJoursOuvres()[jour]), jour != 4 && jour != 5);
  for (int h = 0; h < 2; ++h)
    for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(bool(grille->GetJoursLibres()[h][k]), h == 1 && k == 0) << h << k;
  // The single-user entries.
  EXPECT_TRUE(xi->ParametresMonoposte()->GetOptionsMode(0).Drapeaux[0]);
  EXPECT_EQ(xi->ParametresMonoposte()->GetOptionsMode(1).Nombres[0], 9);
  // Configuration, printing and absences.
  EXPECT_EQ(xi->ParametresConfiguration()->GetDateFinSuspensionImport(), 45300);
  EXPECT_TRUE(xi->ParametresConfiguration()->GetParametresServiceParDefaut().AvecSousServices);
  EXPECT_FALSE(xi->ParametresImpression()->GetParamImpServicesReleve().ImprimerAnnotationReleve);
  EXPECT_FALSE(xi->ParametresImpression()->GetParamImpBulletin().ImprimerAnnotationBulletin);
  EXPECT_EQ(xi->ParametresPropriete()->GetDateDerniereMAJSMS(), 45310);
  EXPECT_EQ(xi->ParametresPropriete()->GetDateDerniereModification(), 45320);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetLettreTypeAbsenceDeMotifInconnu(), 7u);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetSMSTypeRetardDeMotifInconnu(), 9u);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), 15u);
  // The automatic import and the certificate's thresholds.
  EXPECT_EQ(xi->ParametresTachesAuto()->GetParametresLectureAutoQeL().FrequenceDActivation, FA_Jour);
  EXPECT_EQ(xi->ParametresTachesAuto()->GetParametresLectureAutoQeL().IntervalleDImport, 5u);
  EXPECT_EQ(xi->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 11u);
  EXPECT_EQ(xi->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis), 12u);
}

TEST(NetFichierParametresVLM, FormeLaPlusAncienneCoupee) {
  // A file that ends within the groups' steps: a reading error, as for any
  // stream that ends too soon.
  const std::vector<uint8_t> octets = FormeAncienne();
  for (const size_t taille : {size_t{200}, octets.size() / 2, octets.size() - 1}) {
    TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, true);
    TGardeServicesFormeAncienne services(contexte.Xi.get());
    TFluxParametresTrv flux(std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(taille)));
    IPtr<IResultat> erreur;
    try {
      contexte.Fichier()->LireParametres(&flux.Formatter, erreur);
      FAIL() << "un fichier coupé est lu";
    } catch (const EExceptionLectureFichier& e) {
      const Chaine prefixe = u"Erreur lors de la lecture des paramètres de la base: ";
      EXPECT_EQ(e.Message().substr(0, prefixe.size()), prefixe) << taille;
    }
    EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture));
  }
}

TEST(NetFichierParametresVLM, FormeLaPlusAncienneEnteteCourtOuErrone) {
  // Fewer than 64 bytes: no header, both period dates are today; the read
  // then fails on the missing values.
  TContexteFichierParametres court(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, true);
  TFluxParametresTrv flux(std::vector<uint8_t>(40, 0));
  const TDateTime avant = Now();
  IPtr<IResultat> erreur;
  try {
    court.Fichier()->LireParametres(&flux.Formatter, erreur);
    FAIL() << "un en-tête court est lu";
  } catch (const EExceptionLectureFichier& e) {
    const Chaine prefixe = u"Erreur lors de la lecture des paramètres de la base: ";
    EXPECT_EQ(e.Message().substr(0, prefixe.size()), prefixe) << e.what();
  }
  const TDateTime apres = Now();
  EXPECT_GE(court.Xi->ParametresPropriete()->GetPremiereDatePeriode(), avant);
  EXPECT_LE(court.Xi->ParametresPropriete()->GetPremiereDatePeriode(), apres);
  EXPECT_EQ(court.Xi->ParametresPropriete()->GetSecondeDatePeriode(),
            court.Xi->ParametresPropriete()->GetPremiereDatePeriode());

  // An enumeration byte out of its range.
  TContexteFichierParametres errone(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, true);
  std::vector<uint8_t> entete = EnteteAncienne();
  entete[12] = 7;
  TFluxParametresTrv fluxErrone(entete);
  try {
    errone.Fichier()->LireParametres(&fluxErrone.Formatter, erreur);
    FAIL() << "une valeur inconnue est lue";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Valeur 7 inconnue pour le paramètre GenreHyperNoteParDefaut (décalage ?)");
  }
}

TEST(NetFichierParametresVLM, BlocDeConfigurationAncien) {
  std::vector<uint8_t> bloc(64, 0xEE);  // bytes 26 to 63 are not read
  const auto mot = [&bloc](size_t ADecalage, uint16_t AValeur) { std::memcpy(&bloc[ADecalage], &AValeur, 2); };
  mot(0, 1);
  mot(2, 0x0100);  // a flag takes the low byte only: false
  mot(4, 1);
  mot(6, 321);
  mot(8, 1);
  mot(10, 50);
  mot(12, 45);  // minutes of a sequence
  mot(14, 1);
  mot(16, 0);
  mot(18, 1);
  mot(20, 0);
  mot(22, 1);
  mot(24, 1);
  for (const uint8_t majeur : {10, 11}) {
    TContexteParametresTrv c(PMK_VIRAMEL, {majeur, 0, 0, 0});
    TBaseXiTrv* xi = c.Xi.get();
    const double dureeAvant = static_cast<double>(xi->ParametresGrille()->GetDureeSequence());
    TNetFichierParametresVLM::AppliquerConfigurationAncienne(xi, bloc.data(),
                                                             Type_ProduitMorvaneKelsa::CreerVersion({majeur, 0, 0, 0}));
    EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionEntrepriseActive());
    EXPECT_FALSE(xi->ParametresConfiguration()->GetGestionENTActive());
    EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionAppelsNonFaits());
    EXPECT_EQ(xi->ParametresConfiguration()->GetNumeroCourrier(), 321u);
    EXPECT_TRUE(xi->ParametresImpression()->GetImpressionAlarmeSurNombrePages());
    EXPECT_EQ(xi->ParametresImpression()->GetImpressionSeuilAlarmeSurNombrePages(), 50u);
    EXPECT_DOUBLE_EQ(static_cast<double>(xi->ParametresGrille()->GetDureeSequence()),
                     majeur < 11 ? 45.0 / 1440.0 : dureeAvant);
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetAutorisationProfASupprimerAbsenceVS());
    EXPECT_FALSE(xi->ParametresAbsenceEleve()->GetPriseEnCompteCoursCalculDansDJ());
    EXPECT_TRUE(xi->ParametresConfiguration()->GetActivationParGenreRepas(RepasMidi));
    EXPECT_FALSE(xi->ParametresConfiguration()->GetActivationParGenreRepas(RepasSoir));
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee());
    EXPECT_TRUE(xi->ParametresBrevet()->GetMasquerMatiereHistoireDesArts());
  }
}

TEST(NetFichierParametresVLM, FichierDeNotesAncienLuParSonLecteur) {
  TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, false);
  TFluxParametresTrv flux(std::vector<uint8_t>(100, 0));
  TFormatterCarnetEssai carnet(&flux.Formatter);
  IPtr<IResultat> erreur;
  contexte.Fichier()->LireParametres(&carnet, erreur);
  EXPECT_FALSE(erreur);
  // The reader reads the head itself, then gets back its base's count header.
  EXPECT_EQ(carnet.Appels, (std::vector<std::string>{"parametres", "entete"}));
  EXPECT_EQ(carnet.Entete[0], 0x2A);
  // No group of the base reads anything.
  EXPECT_TRUE(contexte.Journal.Tags.empty());
  EXPECT_EQ(flux.Flux.GetPosition(), 0);
  EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture));
}

}  // namespace NetFichierParametresVLMTest
