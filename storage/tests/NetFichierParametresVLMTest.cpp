// The parameters file of the product base: the order of the groups in the
// forms of versions 12 to 19, 11 and 20, reading in progress meanwhile, the
// oldest fixed layout (its header and closing block as byte vectors, a
// header cut short) and the refusal of what cannot be read.
#include "storage/NetFichierParametresVLM.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/NetBase.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetParametresBase.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionNet.h"
#include "foundation/NetFormatter.h"
#include "platform/DateHeure.h"
#include "storage/I_NetBaseTessarin.h"
#include "storage/tests/NetFichierParametresEssai.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/reference/ParametresTrv_AbsenceEleve.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Brevet.h"
#include "tables/reference/ParametresTrv_Configuration.h"
#include "tables/reference/ParametresTrv_ExportNotanet.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/reference/ParametresTrv_Impression.h"
#include "tables/reference/ParametresTrv_Monoposte.h"
#include "tables/reference/ParametresTrv_Notation.h"
#include "tables/reference/ParametresTrv_Propriete.h"
#include "tables/reference/TableTrv_Entete.h"
#include "tables/reference/TableTrv_Etablissement.h"
#include "tables/reference/TableTrv_EtablissementBase.h"
#include "tables/reference/TableTrv_RegimeEleve.h"

namespace NetFichierParametresVLMTest {

namespace {

using TListeTags = std::vector<std::string>;

TOctetsFichierParametres Tags(const TListeTags& ATags) {
  TOctetsFichierParametres o;
  for (const std::string& tag : ATags) o.T(tag);
  return o;
}

const TListeTags cTagsCourants = {"PROP", "GRL", "ANNEE", "LIBL", "PCF", "MON", "PTA", "PID", "CTCT", "IMP",
                                  "SIT",  "CALC", "PGEP", "PRV",  "RESS", "STAT", "ABS", "NOT", "BRE", "EXP"};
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
  mot(8, 77);     // the counter: no place in the property block
  mot(10, 1234);  // identifier
  e[12] = 2;      // hyper-note kind: on the establishment
  mot(14, 5);
  mot(16, 6);
  mot(20, 1);  // DOS file names
  mot(22, 0);  // period choice: a setting of the program
  e[24] = 2;   // export of uncalculated subjects: flexible
  mot(28, 1);
  mot(30, 1);
  mot(32, 1);
  mot(34, 1);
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

TEST(NetFichierParametresVLM, FormeLaPlusAncienneEntete) {
  TContexteFichierParametres contexte(ClasseFichierParametres<TNetFichierParametresVLM>(), {10, 0, 0, 0}, true);
  TOctetsFichierParametres o;
  o.V = EnteteAncienne();
  o.C(0xDEADBEEF);  // from 9.0.0.0: not used
  std::vector<uint8_t> nom(41, 0);
  nom[0] = 7;
  std::memcpy(&nom[1], "COLLEGE", 7);
  o.Brut(nom.data(), nom.size());
  o.D(45100).D(45200);  // period dates
  o.D(45170).D(45500);  // the year's bounds
  o.D(45175).D(45480);  // marking start and end
  o.C(0);               // the year group's first old step (not read)
  TFluxParametresTrv flux(o.V);
  IPtr<IResultat> erreur;
  try {
    contexte.Fichier()->LireParametres(&flux.Formatter, erreur);
    FAIL() << "la suite de la forme la plus ancienne est lue";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Les paramètres d'une base de version 10.0.0.0 ne sont pas lisibles par cette version "
                           u"au-delà de leur en-tête");
  }
  EXPECT_EQ(flux.Flux.GetPosition(), static_cast<int64_t>(o.V.size()) - 4);
  EXPECT_FALSE(contexte.Base->EstOperationEnCours(onb_Lecture));

  TBaseXiTrv* xi = contexte.Xi.get();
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
  EXPECT_TRUE(xi->ParametresGrille()->GetGrilleImposeeParQEL());
  EXPECT_EQ(xi->ParametresGrille()->GetPremierJourSemaine(), 3u);
  EXPECT_EQ(xi->ParametresBrevet()->GetArrondiGeneral(), Type_Arrondi::TypeArrondi::PointSuperieur);
  EXPECT_EQ(xi->ParametresNotation()->GetNotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionFilieres());
  EXPECT_EQ(xi->ParametresMonoposte()->GetMode(), 1);
  EXPECT_EQ(xi->ParametresPropriete()->GetNomBaseViramel(), u"COLLEGE");
  EXPECT_EQ(contexte.Xi->ParametresPropriete()->GetPremiereDatePeriode(), 45100);
  EXPECT_EQ(contexte.Xi->ParametresPropriete()->GetSecondeDatePeriode(), 45200);
  EXPECT_EQ(xi->ParametresAnnee()->GetPremiereDate(), 45170);
  EXPECT_EQ(xi->ParametresAnnee()->GetDerniereDate(), 45500);
  EXPECT_EQ(xi->ParametresAnnee()->GetDateNotationDebut(), 45175);
  EXPECT_EQ(xi->ParametresAnnee()->GetDateNotationFin(), 45480);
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
    TNetFichierParametresVLM::AppliquerConfigurationAncienne(
        xi, bloc.data(), Type_ProduitMorvaneKelsa::CreerVersion({majeur, 0, 0, 0}));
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
