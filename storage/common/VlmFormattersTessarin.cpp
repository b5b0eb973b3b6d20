#include "storage/common/VlmFormattersTessarin.h"

#include <limits>

#include "datacore/NetBase.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/NetXiMultiFichierFormatter.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "storage/bases/LecteurParametresTessarinAncien.h"
#include "storage/common/RessourcesStockage.h"

namespace {

// The two bytes before the parameter block.
constexpr int32_t cVlmFormattersTessarinTailleTete = 2;

uint16_t VlmFormattersTessarinMot(const uint8_t* AOctets) {
  return static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8));
}

// A refusal of the file for a count it holds, before anything is read by it.
[[noreturn]] void VlmFormattersTessarinRefuser(const Chaine& AMessage) {
  throw EExceptionLectureStream(NouvelleErreur(AMessage));
}

}  // namespace

// ------------------------------------------------------------ table list

void TAssociationNomDonneeQuantiteDonnees::AssocierNomEtValeurPourTable(TCustomNetDonnee* ADonnee, int32_t AQuantite) {
  if (ADonnee == nullptr) return;
  FListe.push_back({ADonnee->GetNom(), AQuantite});
}

void TAssociationNomDonneeQuantiteDonnees::AssocierNomEtValeurPourTableDisparue(const Chaine& ANom, int32_t AQuantite) {
  FListe.push_back({ANom, AQuantite});
}

const Chaine& TAssociationNomDonneeQuantiteDonnees::NiemeNom(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetNombreElements())
    throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndex}));
  return FListe[static_cast<size_t>(AIndex)].FNom;
}

int32_t TAssociationNomDonneeQuantiteDonnees::QuantitePourNom(const Chaine& ANom) const {
  for (const TypeNomQuantite& paire : FListe)
    if (paire.FNom == ANom) return paire.FQuantite;
  return 0;
}

TTailleNetDonneeSupprimee::TTailleNetDonneeSupprimee()
    : FTailles{{u"DUREESANCTION", 0},
               {u"CATEGORIESUIVI", 52},
               {u"EVENEMENT", 60},
               {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 12},
               {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 12}} {}

int32_t TTailleNetDonneeSupprimee::Taille(const Chaine& ANom) const {
  const auto it = FTailles.find(ANom);
  if (it == FTailles.end()) throw EListError(LoadResString(rsElementIntrouvable));
  return it->second;
}

// ------------------------------------------------------------ current single file

MK_DEFINIR_CLASSE(TVlmFormatterTessarinMonoFichier, TCustomNetDataBaseFormatterVlm, nullptr)

bool TVlmFormatterTessarinMonoFichier::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AccepteSignature<TVlmFormatterTessarinMonoFichier>(AMotEntete);
}

// ------------------------------------------------------------ old stream

MK_DEFINIR_CLASSE(TVlmFormatterTessarinAncien, TNetFormatter, nullptr)

const std::vector<TVlmFormatterTessarinAncien::TypeTableCarnet>& TVlmFormatterTessarinAncien::TablesCarnet() {
  static const std::vector<TypeTableCarnet> tables = {
      {u"CIVILITE", 0},
      {u"FAMILLE", 252},
      {u"SOUSFAMILLE", 256},
      {u"NIVEAU", 4},
      {u"EXAMENSCOLAIRE", 8},
      {u"FILIERE", 12},
      {u"BULLETIN", 16},
      {u"MAQUETTERELEVE", 20},
      {u"MENTION", 24},
      {u"DISCIPLINE", 28},
      {u"FONCTION", 380},
      {u"AUTORISATIONPROFESSEUR", 32},
      {u"PROFESSEUR", 40},
      {u"CLASSE", 44},
      {u"GROUPE", 48},
      {u"METAMATIERE", 52},
      {u"SURMATIERE", 56},
      {u"MATIERE", 60},
      {u"TEXTE", 440},
      {u"SOUSMATIERE", 64},
      {u"RELATIONNIVEAUMETAMATIERE", 68},
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE", 72},
      {u"RELATIONPROFMETAMATIERE", 76},
      {u"MEF", 80},
      {u"RELATIONCLASSEMEF", 84},
      {u"ETABLISSEMENTVLMAVANTTARVIK", 92},
      {u"PAYS", 96},
      {u"DEPARTEMENT", 100},
      {u"LIEUVLMAVANTTARVIK", 104},
      {u"REGIMEELEVE", 112},
      {u"SITUATION", 116},
      {u"RESPONSABLE", 120},
      {u"ENTREPRISE", 124},
      {u"MAITREDESTAGE", 128},
      {u"PERIODENOTATION", 132},
      {u"JEUCOEFFICIENT", 136},
      {u"ELEVE", 140},
      {u"RELATIONELEVEJEUCOEFFICIENT", 144},
      {u"?", 148},
      {u"RELATIONFAMILLE", 260},
      {u"RELATIONMATIEREELEVE", 152},
      {u"RELATIONCLASSEELEVEVLMAVANTTARVIK", 156},
      {u"SERVICE", 160},
      {u"RELATIONPERIODENOTATIONSERVICE", 164},
      {u"RELATIONELEVESERVICE", 168},
      {u"DEVOIR", 172},
      {u"RELATIONDEVOIRSERVICE", 176},
      {u"RELATIONGROUPEELEVEVLMAVANTTARVIK", 184},
      {u"NOTEDELEVE", 188},
      {u"APPRECIATION", 192},
      {u"APPRECIATIONANNUELLE", 196},
      {u"SIMULATION", 200},
      {u"COEFFICIENTGENERAL", 204},
      {u"RELATIONCLASSESIMULATION", 208},
      {u"JOURFERIE", 212},
      {u"LETTRETYPE", 228},
      {u"SMSTYPE", 236},
      {u"SMSENVOYE", 240},
      {u"SEQUENCEABSENCE", 224},
      {u"MOTIFABSENCEELEVE", 248},
      {u"ABSENCEELEVE", 244},
      {u"RELATIONPERIODENOTATIONCLASSE", 272},
      {u"MOTIFRETARD", 268},
      {u"ABSENCEFORMATGEP", 220},
      {u"RETARD", 264},
      {u"ABSENCEINTERNAT", 600},
      {u"COURS", 276},
      {u"RELATIONCOURSRESSOURCE", 280},
      {u"RELATIONCOURSSUBSTITUT", 284},
      {u"ABSENCEREPAS", 288},
      {u"SEQUENCEGRILLE", 292},
      {u"SEQUENCE", 296},
      {u"CORRESPONDANCE", 300},
      {u"ORIENTATION", 304},
      {u"NATURE", 308},
      {u"RELATIONORIENTATIONNIVEAU", 312},
      {u"SECTEURDACTIVITE", 316},
      {u"SPECIALITE", 320},
      {u"OPTION", 328},
      {u"ZONE", 332},
      {u"ETABLISSEMENTACCUEIL", 336},
      {u"ORIENTATIONELEVE", 340},
      {u"LV1", 344},
      {u"RELATIONETABLISSEMENTLV1", 348},
      {u"RELATIONORIENTATIONETABLISSEMENT", 352},
      {u"RELATIONSPECIALITEETABLISSEMENT", 356},
      {u"RELATIONSPECIALITEOPTION", 360},
      {u"RELATIONOPTIONETABLISSEMENT", 364},
      {u"MODELEORIENTATION", 368},
      {u"BASESPROFESSEURS", 372},
      {u"HISTORIQUE", 376},
      {u"INFOSAGENT", 384},
      {u"AGENT", 388},
      {u"RELATIONINSPECTEURDISCIPLINE", 392},
      {u"LETTREENVOYEE", 232},
      {u"MEDIA", 396},
      {u"CATEGORIESUIVI", 400},
      {u"EVENEMENT", 404},
      {u"SUIVIABSENCERETARD", 412},
      {u"FAMILLEGENERIQUE", 420},
      {u"APPRECIATIONGENERIQUE", 424},
      {u"INFORMATIONBASE", 432},
      {u"DISPENSE", 436},
      {u"INTERNETCATEGORIE", 520},
      {u"INTERNETENUMERE", 444},
      {u"INTERNETINFOSDIVERSES", 448},
      {u"INTERNETLISTEREPONSE", 452},
      {u"INTERNETREPONSEQUEST", 456},
      {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 460},
      {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 464},
      {u"STATSUTILISATEURINTERNET", 468},
      {u"STATSPAGEINTERNET", 472},
      {u"INTERNETALIMENT", 524},
      {u"INTERNETREPAS", 528},
      {u"INTERNETRELATIONREPASALIMENT", 532},
      {u"INTERNETEVENEMENT", 536},
      {u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", 540},
      {u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK", 544},
      {u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK", 548},
      {u"PUBLICATIONSURINTERNET", 552},
      {u"ABSENCERESSOURCE", 560},
      {u"MOTIFABSENCERESSOURCE", 556},
      {u"ANNULATIONCOURS", 564},
      {u"CATEGORIECAHIERDETEXTE", 568},
      {u"CAHIERDETEXTE", 572},
      {u"MODELETRAVAILAFAIRE", 576},
      {u"TRAVAILAFAIRE", 580},
      {u"DOCUMENTJOINT", 584},
      {u"RELATIONDOCUMENTJOINTTAF", 588},
      {u"RELATIONNIVEAUPERIODENOTATION", 592},
      {u"PASSAGEINFIRMERIE", 596},
      {u"LIEUDOSSIER", 476},
      {u"ACTEURDOSSIER", 480},
      {u"OBJETDOSSIER", 484},
      {u"DOSSIER", 488},
      {u"COMMUNICATION", 492},
      {u"DUREESANCTION", cSansCompte},
      {u"NATUREPUNITION", 500},
      {u"PUNITION", 504},
      {u"NATURESANCTION", 508},
      {u"SANCTION", 512},
      {u"ELEMENTDOSSIER", 516},
      {u"CONTROLEDEMIPENSION", 604},
      {u"RELATIONPERIODENOTATIONELEVE", 608},
      {u"INFOSBREVETELEVE", 612}
};
  return tables;
}

TVlmFormatterTessarinAncien::TVlmFormatterTessarinAncien(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TVlmFormatterTessarinAncien::TVlmFormatterTessarinAncien(IFormatter* AFormatter) : TNetFormatter(AFormatter) {
  SetEncoding(GetEncodageFichier());
}

TVlmFormatterTessarinAncien::~TVlmFormatterTessarinAncien() = default;

bool TVlmFormatterTessarinAncien::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmFormatterTessarinAncien, IFormatterTessarinAncien>(this, AIID, AObj) ||
         TNetFormatter::ChercherInterface(AIID, AObj);
}

TEncoding* TVlmFormatterTessarinAncien::GetEncodageFichier() { return TEncoding::Default(); }

bool TVlmFormatterTessarinAncien::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter* AFormatter) {
  if (AMotEntete != 0xFFFF) return false;
  uint8_t octets[10];
  if (!EnteteFichierVlm::LireOctets(AFormatter, 4, octets, sizeof octets)) return false;
  return VlmFormattersTessarinMot(octets) <= 10 && VlmFormattersTessarinMot(octets + 2) == 0 &&
         VlmFormattersTessarinMot(octets + 4) < 100 && VlmFormattersTessarinMot(octets + 6) < 100 &&
         VlmFormattersTessarinMot(octets + 8) != 0;
}

TNetBase* TVlmFormatterTessarinAncien::NetBase() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNetBase() : nullptr;
}

Chaine TVlmFormatterTessarinAncien::NomComplet() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNomComplet() : Chaine();
}

void TVlmFormatterTessarinAncien::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FTablesLues = 0;
  uint8_t tete[cVlmFormattersTessarinTailleTete];
  bool lue = false;
  try {
    lue = ReadBuffer(tete, sizeof tete) == static_cast<int32_t>(sizeof tete);
  } catch (const EReadError&) {
    // Reported below with the file's path.
  }
  if (!lue)
    throw EExceptionLectureStream(NouvelleErreur(Format(LoadResString(rsLireEnteteFichierErreur), {NomComplet()})));
  if (const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier))
    parametres->LireParametres(this, AErreur);
}

bool TVlmFormatterTessarinAncien::EstDonneeSuivante() {
  return FListe && FTablesLues < FListe->GetNombreElements();
}

void TVlmFormatterTessarinAncien::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  ANetDonnee = nullptr;
  AErreur.reset();
  if (!EstDonneeSuivante()) return;
  const Chaine nom = FListe->NiemeNom(FTablesLues);
  const int64_t quantite = FListe->QuantitePourNom(nom);
  TNetBase* base = NetBase();
  TCustomNetDonnee* donnee = base != nullptr ? base->GetNetDonneeParNom(nom) : nullptr;
  // The records of a table are its count times its record size, and no
  // more than the stream still holds: a count beyond it is refused before
  // any record is read or skipped.
  const int64_t tailleEnregistrement = donnee != nullptr ? (dynamic_cast<TCustomNetTable*>(donnee) != nullptr
                                                                ? static_cast<TCustomNetTable*>(donnee)->TailleStocke()
                                                                : 0)
                                                         : FTaillesSupprimees->Taille(nom);
  TStream* flux = GetStream();
  const int64_t restants = flux->GetSize() - flux->GetPosition();
  if (quantite * tailleEnregistrement > restants)
    VlmFormattersTessarinRefuser(Format(LoadResString(rsStockageCarnetCompteAuDelaDuFichier),
                                        {quantite, tailleEnregistrement, nom, restants}));
  if (donnee != nullptr) {
    ANetDonnee = donnee;
    try {
      TFSComplet::Classe()->Deserialiser(static_cast<IFSComplet*>(donnee), this);
    } catch (EExceptionDeserializationNetDonnee& e) {
      // The table's error; the following tables are still read.
      AErreur = e.GetResultat();
      if (!AErreur) AErreur = NouvelleErreur(e.Message());
    }
  } else {
    if (quantite * tailleEnregistrement > 0) flux->SetPosition(flux->GetPosition() + quantite * tailleEnregistrement);
    AErreur = NouvelleErreur(Format(LoadResString(rsNetDonneePlusConnue), {nom}));
  }
  ++FTablesLues;
}

void TVlmFormatterTessarinAncien::EcrireEntete(IPtr<IResultat>& AErreur) { AErreur.reset(); }

int32_t TVlmFormatterTessarinAncien::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = GetProduit();
  uint8_t octets[8];
  try {
    TStream* flux = GetStream();
    if (flux == nullptr) return -1;
    flux->SetPosition(4);
    if (flux->Read(octets, sizeof octets) != static_cast<int32_t>(sizeof octets)) return -1;
  } catch (const Exception&) {
    // The version is not there.
    return -1;
  }
  AVersion = VlmFormattersViraMel::VersionDeMots(octets);
  return 1;
}

void TVlmFormatterTessarinAncien::DefinirEntete(const TypeEnteteComptesTessarin& AEntete) {
  FEnteteComptes = AEntete;
  if (!FListe) ConstruireListe();
}

void TVlmFormatterTessarinAncien::ConstruireListe() {
  auto liste = std::make_unique<TAssociationNomDonneeQuantiteDonnees>();
  auto tailles = std::make_unique<TTailleNetDonneeSupprimee>();
  TNetBase* base = NetBase();
  for (const TypeTableCarnet& table : TablesCarnet()) {
    const uint32_t compte =
        table.Decalage == cSansCompte ? 0 : LireNonAligne<uint32_t>(FEnteteComptes.data() + table.Decalage);
    if (compte > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
      VlmFormattersTessarinRefuser(Format(LoadResString(rsStockageCarnetCompteInvalide), {compte, Chaine(table.Nom)}));
    const int32_t quantite = static_cast<int32_t>(compte);
    if (tailles->Contient(table.Nom)) {
      liste->AssocierNomEtValeurPourTableDisparue(table.Nom, quantite);
      continue;
    }
    TCustomNetDonnee* donnee = base != nullptr ? base->GetNetDonneeParNom(table.Nom) : nullptr;
    if (donnee != nullptr) {
      liste->AssocierNomEtValeurPourTable(donnee, quantite);
      continue;
    }
    // Nobody knows the size of these records: read as the next table's,
    // they would corrupt it.
    if (quantite != 0)
      throw EExceptionLectureFichier(NouvelleErreur(Format(LoadResString(rsStockageCarnetTableInconnue),
                                                           {quantite, Chaine(table.Nom), table.Decalage})));
  }
  FListe = std::move(liste);
  FTaillesSupprimees = std::move(tailles);
}

void TVlmFormatterTessarinAncien::LireEnteteComptes(TypeEnteteComptesTessarin& AEntete) { AEntete = FEnteteComptes; }

uint32_t TVlmFormatterTessarinAncien::NombreArticles(const Chaine& ANom) {
  return FListe ? static_cast<uint32_t>(FListe->QuantitePourNom(ANom)) : 0;
}

void TVlmFormatterTessarinAncien::LireParametres(IFormatter* AFormatter, TNetBase* ANetBase,
                                                 TypeTableEntetesComptesTessarin& ATable) {
  TLecteurParametresTessarinAncien::Lire(AFormatter, ANetBase, ATable);
}

// ------------------------------------------------------------ registry

MK_DEFINIR_CLASSE(TListeNetFormatterClassTessarin, TListeNetFormatterClass, nullptr)

void TListeNetFormatterClassTessarin::Declarer() {
  FClasseCourante = ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>();
  FClasses = {ClasseNetFormatter<TVlmFormatterTessarinAncien>(), ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>()};
}

namespace VlmFormattersTessarin {

TypeTableEntetesComptesTessarin& TableEntetesComptes() {
  static TypeTableEntetesComptesTessarin table;
  return table;
}

}  // namespace VlmFormattersTessarin
