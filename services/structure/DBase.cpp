#include "services/structure/DBase.h"

#include <algorithm>
#include <cstring>

#include "link/MessagesAvecDelai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"
#include "platform/Ressources.h"

MK_DEFINIR_CLASSE(EDBError, Exception, nullptr)
MK_DEFINIR_CLASSE(TEncodageDBase, TEncoding, nullptr)
MK_DEFINIR_CLASSE(TInfoChampDBase, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TChampDBaseDate, TInfoChampDBase, nullptr)
MK_DEFINIR_CLASSE(TChampDBaseBool, TInfoChampDBase, nullptr)
MK_DEFINIR_CLASSE(TChampDBaseMemo, TInfoChampDBase, nullptr)
MK_DEFINIR_CLASSE(TChampDBaseChaine, TInfoChampDBase, nullptr)
MK_DEFINIR_CLASSE(TChampDBaseNum, TInfoChampDBase, nullptr)
MK_DEFINIR_CLASSE(TFichierDBase_, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFichierDBase, TFichierDBase_, nullptr)

namespace {

const TResourceString rsDBaseChampInexistant{"services.DBaseChampInexistant",
                                             u"Le champ \"%0:s\" n'existe pas dans le fichier %1:s."};
const TResourceString rsDBaseConversionDate{"services.DBaseConversionDate", u"Conversion en date impossible."};
const TResourceString rsDBaseConversionBooleen{"services.DBaseConversionBooleen",
                                               u"Conversion en bouléen impossible."};
const TResourceString rsDBaseConversionChaine{"services.DBaseConversionChaine", u"Conversion en chaîne impossible."};
const TResourceString rsDBaseConversionNombre{"services.DBaseConversionNombre", u"Conversion en nombre impossible."};
const TResourceString rsDBaseLocalisationChamp{"services.DBaseLocalisationChamp",
                                               u"Fichier : %0:s; Champ = \"%1:s\""};
const TResourceString rsDBaseOuvertureImpossible{
    "services.DBaseOuvertureImpossible",
    u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application."};
const TResourceString rsDBaseDonneesNonConformes{"services.DBaseDonneesNonConformes",
                                                 u"Des données du fichier %s sont non conformes."};
const TResourceString rsDBaseColonneNom{"services.DBaseColonneNom", u"Nom"};
const TResourceString rsDBaseColonneGenre{"services.DBaseColonneGenre", u"Genre"};
const TResourceString rsDBaseColonneDescription{"services.DBaseColonneDescription", u"Description"};
const TResourceString rsDBaseGenreDate{"services.DBaseGenreDate", u"Date"};
const TResourceString rsDBaseGenreBooleen{"services.DBaseGenreBooleen", u"Boolean"};
const TResourceString rsDBaseGenreMemo{"services.DBaseGenreMemo", u"Mémo"};
const TResourceString rsDBaseGenreChaine{"services.DBaseGenreChaine", u"Chaîne de Caractère"};
const TResourceString rsDBaseGenreNumerique{"services.DBaseGenreNumerique", u"Numérique"};
// The refusals of a file that contradicts itself.
const TResourceString rsDBaseFluxSansNom{"services.DBaseFluxSansNom", u"(sans nom)"};
const TResourceString rsDBaseEnteteIncomplet{
    "services.DBaseEnteteIncomplet", u"Le fichier dBase %s est incomplet : il n'a pas d'en-tête de 32 octets."};
const TResourceString rsDBaseEnregistrementVide{
    "services.DBaseEnregistrementVide", u"Le fichier dBase %s annonce des enregistrements de longueur nulle."};
const TResourceString rsDBaseEnteteTropCourt{
    "services.DBaseEnteteTropCourt",
    u"Le fichier dBase %0:s annonce un en-tête de %1:d octets, trop court pour ses descripteurs de champs "
    u"(%2:d octets au moins)."};
const TResourceString rsDBaseDescripteurIncomplet{
    "services.DBaseDescripteurIncomplet",
    u"Le fichier dBase %s est incomplet : il s'arrête au milieu de ses descripteurs de champs."};
const TResourceString rsDBaseChampHorsEnregistrement{
    "services.DBaseChampHorsEnregistrement",
    u"Le champ \"%1:s\" du fichier dBase %0:s (position %2:d, longueur %3:d) dépasse la longueur des "
    u"enregistrements (%4:d octets)."};
const TResourceString rsDBaseEnregistrementsManquants{
    "services.DBaseEnregistrementsManquants",
    u"Le fichier dBase %0:s annonce %1:u enregistrements mais n'en contient que %2:u entiers."};
const TResourceString rsDBaseLectureImpossible{"services.DBaseLectureImpossible",
                                               u"Le fichier dBase %0:s ne peut pas être lu : %1:s"};
const TResourceString rsDBaseChampSansFichier{"services.DBaseChampSansFichier",
                                              u"Le champ \"%s\" n'appartient à aucun fichier dBase."};

const Chaine cFinLigneDBase = u"\r\n";

uint16_t LireMot16DBase(const uint8_t* AOctets) {
  return static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8));
}

// The name in the first 10 bytes of a descriptor, up to its first NUL, in the
// system code page.
Chaine NomDepuisDescripteurDBase(const TypeDescripteurChampDBase& ADescripteur) {
  size_t taille = 0;
  while (taille < 10 && ADescripteur[taille] != 0) ++taille;
  return TEncoding::Default()->GetString(ADescripteur.data(), taille);
}

// The file name without its extension (the part after the last "." of the
// last path element), as the runtime's ChangeFileExt does with "".
Chaine SansExtensionDBase(const Chaine& ANomFichier) {
  const size_t position = ANomFichier.find_last_of(u".\\/:");
  if (position != Chaine::npos && ANomFichier[position] == u'.') return ANomFichier.substr(0, position);
  return ANomFichier;
}

void AfficherMessageDBase(const Chaine& ATexte) {
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ATexte, Chaine(), GBM_Confirmation, BM_Fermer);
}

}  // namespace

namespace DBase {

bool SupprimerEspacesFinaux = true;
bool ChampAbsentEnErreur = false;

const TFormatSettings& FormatNombres() {
  static const TFormatSettings parametres = [] {
    TFormatSettings p = FormatSettings();
    p.DecimalSeparator = u'.';
    return p;
  }();
  return parametres;
}

}  // namespace DBase

// ---------------------------------------------------------------------------
// TEncodageDBase

TEncodageDBase::TEncodageDBase() : TEncoding(850), FPageDeCode(TEncoding::GetEncoding(850)) {}

TEncodageDBase::~TEncodageDBase() = default;

std::vector<uint8_t> TEncodageDBase::CharToBytes(ChaineVue ATexte) const { return FPageDeCode->GetBytes(ATexte); }

Chaine TEncodageDBase::BytesToChars(const uint8_t* AOctets, size_t ATaille) const {
  return FPageDeCode->GetString(AOctets, ATaille);
}

std::vector<uint8_t> TEncodageDBase::GetBytes(ChaineVue ATexte) const { return CharToBytes(ATexte); }

Chaine TEncodageDBase::GetString(const uint8_t* AOctets, size_t ATaille) const {
  return BytesToChars(AOctets, ATaille);
}

// ---------------------------------------------------------------------------
// TInfoChampDBase

TInfoChampDBase* TInfoChampDBase::CreerDepuisDescripteur(const TypeDescripteurChampDBase& ADescripteur,
                                                         int32_t AOffset) {
  switch (ADescripteur[11]) {
    case 'D': return new TChampDBaseDate(ADescripteur, AOffset);
    case 'L': return new TChampDBaseBool(ADescripteur, AOffset);
    case 'M': return new TChampDBaseMemo(ADescripteur, AOffset);
    case 'C': return new TChampDBaseChaine(ADescripteur, AOffset);
    case 'N': return new TChampDBaseNum(ADescripteur, AOffset);
    default: return nullptr;
  }
}

TInfoChampDBase::TInfoChampDBase(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : FOffset(AOffset), FDescripteur(ADescripteur), FNom(NomDepuisDescripteurDBase(ADescripteur)) {}

TInfoChampDBase::TInfoChampDBase(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                                 uint8_t ADecimales, uint8_t ALongueur, char ALettre)
    : FOffset(AOffset), FDescription(ADescription) {
  const std::vector<uint8_t> nom = TEncoding::Default()->GetBytes(Copy(ANom, 1, 10));
  std::copy_n(nom.begin(), std::min<size_t>(nom.size(), 10), FDescripteur.begin());
  FDescripteur[11] = static_cast<uint8_t>(ALettre);
  FDescripteur[16] = ALongueur;
  FDescripteur[17] = ADecimales;
  FNom = NomDepuisDescripteurDBase(FDescripteur);
}

uint8_t* TInfoChampDBase::Octets() const {
  if (FFichier == nullptr) throw EDBError(Format(LoadResString(rsDBaseChampSansFichier), {FNom}));
  std::vector<uint8_t>& tampon = FFichier->Tampon();
  if (FOffset < 0 || static_cast<size_t>(FOffset) + Longueur() > tampon.size()) {
    const Chaine nom = FFichier->NomFichier();
    throw EDBError(Format(LoadResString(rsDBaseChampHorsEnregistrement),
                          {nom.empty() ? LoadResString(rsDBaseFluxSansNom) : nom, FNom, FOffset,
                           static_cast<int32_t>(Longueur()), static_cast<int32_t>(tampon.size())}));
  }
  return tampon.data() + FOffset;
}

Chaine TInfoChampDBase::LireTexte(bool ADecoder) const {
  const uint8_t* octets = Octets();
  Chaine texte = ADecoder ? FFichier->Encodage()->BytesToChars(octets, Longueur())
                          : TEncoding::Default()->GetString(octets, Longueur());
  const TypeGenreChampDBase genre = Genre();
  if (DBase::SupprimerEspacesFinaux || genre == GCDB_Date || genre == GCDB_Booleen || genre == GCDB_Numerique)
    texte = TrimRight(texte);
  if (genre == GCDB_Chaine) texte = Trim(texte);
  return texte;
}

void TInfoChampDBase::EcrireTexte(const Chaine& ATexte, bool AEncoder) {
  uint8_t* octets = Octets();
  const size_t longueur = Longueur();
  Chaine texte = ATexte;
  texte.resize(longueur, u' ');
  const std::vector<uint8_t> encode =
      AEncoder ? FFichier->Encodage()->CharToBytes(texte) : TEncoding::Default()->GetBytes(texte);
  // A character the code page lacks may take fewer bytes than code units (a
  // surrogate pair becomes one "?"): never more than the field, blanks after.
  const size_t copies = std::min(encode.size(), longueur);
  std::copy_n(encode.begin(), copies, octets);
  std::fill(octets + copies, octets + longueur, static_cast<uint8_t>(' '));
}

void TInfoChampDBase::Valeur(bool AEcriture, Chaine& ATexte, bool ACodage) {
  if (AEcriture)
    EcrireTexte(ATexte, ACodage);
  else
    ATexte = LireTexte(ACodage);
}

// ---------------------------------------------------------------------------
// The kinds of field

TChampDBaseDate::TChampDBaseDate(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : TInfoChampDBase(ADescripteur, AOffset) {}

TChampDBaseDate::TChampDBaseDate(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                                 uint8_t ADecimales, uint8_t ALongueur)
    : TInfoChampDBase(ANom, ADescription, AOffset, ADecimales, ALongueur, 'D') {}

void TChampDBaseDate::EcrireDate(TDateTime ADate) {
  EcrireTexte(ADate > 0 ? FormatDateTime(u"yyyymmdd", ADate) : Chaine(), true);
}

void TChampDBaseDate::EcrireDateHeure(TDateTime ADate) {
  EcrireTexte(ADate > 0 ? FormatDateTime(u"yyyymmddhhnnsszzz", ADate) : Chaine(), true);
}

TChampDBaseBool::TChampDBaseBool(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : TInfoChampDBase(ADescripteur, AOffset) {}

TChampDBaseBool::TChampDBaseBool(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                                 uint8_t ADecimales, uint8_t ALongueur)
    : TInfoChampDBase(ANom, ADescription, AOffset, ADecimales, ALongueur, 'L') {}

void TChampDBaseBool::EcrireBooleen(bool AValeur) { EcrireTexte(AValeur ? u"T" : u"F", false); }

TChampDBaseMemo::TChampDBaseMemo(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : TInfoChampDBase(ADescripteur, AOffset) {}

TChampDBaseMemo::TChampDBaseMemo(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                                 uint8_t ADecimales, uint8_t ALongueur)
    : TInfoChampDBase(ANom, ADescription, AOffset, ADecimales, ALongueur, 'M') {}

TChampDBaseChaine::TChampDBaseChaine(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : TInfoChampDBase(ADescripteur, AOffset) {}

TChampDBaseChaine::TChampDBaseChaine(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                                     uint8_t ADecimales, uint8_t ALongueur)
    : TInfoChampDBase(ANom, ADescription, AOffset, ADecimales, ALongueur, 'C') {}

void TChampDBaseChaine::EcrireChaine(const Chaine& ATexte, bool AEncoder) { EcrireTexte(ATexte, AEncoder); }

TChampDBaseNum::TChampDBaseNum(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset)
    : TInfoChampDBase(ADescripteur, AOffset) {}

TChampDBaseNum::TChampDBaseNum(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset,
                               uint8_t ADecimales, uint8_t ALongueur)
    : TInfoChampDBase(ANom, ADescription, AOffset, ADecimales, ALongueur, 'N') {}

void TChampDBaseNum::EcrireNombre(double AValeur) {
  Chaine texte = FloatToStrF(AValeur, ffFixed, 15, Decimales(), DBase::FormatNombres());
  if (texte.size() < Longueur()) texte.insert(0, Longueur() - texte.size(), u' ');
  EcrireTexte(texte, true);
}

// ---------------------------------------------------------------------------
// TFichierDBase_

TFichierDBase_::TFichierDBase_() = default;

TFichierDBase_::TFichierDBase_(TStream& AFlux) { Lire(AFlux); }

TFichierDBase_::~TFichierDBase_() = default;

uint32_t TFichierDBase_::NombreEnregistrements() const {
  return static_cast<uint32_t>(FEntete[4]) | (static_cast<uint32_t>(FEntete[5]) << 8) |
         (static_cast<uint32_t>(FEntete[6]) << 16) | (static_cast<uint32_t>(FEntete[7]) << 24);
}

uint16_t TFichierDBase_::LongueurEntete() const { return LireMot16DBase(&FEntete[8]); }

uint16_t TFichierDBase_::LongueurEnregistrement() const { return LireMot16DBase(&FEntete[10]); }

Chaine TFichierDBase_::NomFichier() const { return Chaine(); }

Chaine TFichierDBase_::NomPourMessage() const {
  const Chaine nom = NomFichier();
  return nom.empty() ? LoadResString(rsDBaseFluxSansNom) : nom;
}

int32_t TFichierDBase_::LireOctets(void* AOctets, int32_t ATaille) {
  try {
    return FFlux->Read(AOctets, ATaille);
  } catch (const EStreamError& e) {
    throw EDBError(Format(LoadResString(rsDBaseLectureImpossible), {NomPourMessage(), e.Message()}));
  }
}

void TFichierDBase_::Lire(TStream& AFlux) {
  FFlux = &AFlux;
  FFlux->SetPosition(0);
  if (LireOctets(FEntete.data(), cTailleEnteteDBase) != cTailleEnteteDBase)
    throw EDBError(Format(LoadResString(rsDBaseEnteteIncomplet), {NomPourMessage()}));
  const int32_t longueurEnregistrement = LongueurEnregistrement();
  const int32_t longueurEntete = LongueurEntete();
  if (longueurEnregistrement == 0)
    throw EDBError(Format(LoadResString(rsDBaseEnregistrementVide), {NomPourMessage()}));
  FTampon.assign(static_cast<size_t>(longueurEnregistrement), 0);

  // The descriptors follow one another until their lengths fill the record
  // after its deletion flag; the header must have room for each of them, and
  // each field must end inside the record.
  int32_t offset = 1;
  int32_t nombreDescripteurs = 0;
  while (offset < longueurEnregistrement) {
    ++nombreDescripteurs;
    const int32_t minimum = cTailleEnteteDBase + cTailleDescripteurChampDBase * nombreDescripteurs;
    if (longueurEntete < minimum)
      throw EDBError(Format(LoadResString(rsDBaseEnteteTropCourt), {NomPourMessage(), longueurEntete, minimum}));
    TypeDescripteurChampDBase descripteur;
    if (LireOctets(descripteur.data(), cTailleDescripteurChampDBase) != cTailleDescripteurChampDBase)
      throw EDBError(Format(LoadResString(rsDBaseDescripteurIncomplet), {NomPourMessage()}));
    const int32_t longueur = descripteur[16];
    if (offset + longueur > longueurEnregistrement)
      throw EDBError(Format(LoadResString(rsDBaseChampHorsEnregistrement),
                            {NomPourMessage(), NomDepuisDescripteurDBase(descripteur), offset, longueur,
                             longueurEnregistrement}));
    // A type letter the reader does not know gives no field; its bytes keep
    // their place, so the fields after it stay where they are.
    if (TInfoChampDBase* champ = TInfoChampDBase::CreerDepuisDescripteur(descripteur, offset)) {
      champ->AffecterFichier(this);
      FChamps.emplace_back(champ);
    }
    offset += longueur;
  }
  // The terminator and the byte after it are not interpreted: the records
  // start at the header length whatever lies there.
  LireOctets(FOctetsApresDescripteurs.data(), static_cast<int32_t>(FOctetsApresDescripteurs.size()));
  FFlux->SetPosition(longueurEntete);
  FEncodage = std::make_unique<TEncodageDBase>();
}

void TFichierDBase_::ParcourirEnregistrements(const TVisiteurEnregistrementDBase& AVisiteur) {
  FFlux->SetPosition(LongueurEntete());
  const uint32_t nombre = NombreEnregistrements();
  const int32_t longueur = LongueurEnregistrement();
  uint32_t lus = 0;
  bool arret = false;
  while (!arret && lus < nombre) {
    if (LireOctets(FTampon.data(), longueur) != longueur)
      throw EDBError(Format(LoadResString(rsDBaseEnregistrementsManquants), {NomPourMessage(), nombre, lus}));
    ++lus;
    if (FTampon[0] < cMarqueEnregistrementSupprimeDBase) arret = AVisiteur(*this);
  }
}

TInfoChampDBase* TFichierDBase_::ChampDeNom(const Chaine& ANom, bool ARefuserAbsent) {
  const auto trouve = FCacheChamps.find(ANom);
  if (trouve != FCacheChamps.end()) return trouve->second;
  // Names are stored in the system code page: a name it cannot hold is looked
  // up as the file would hold it.
  const Chaine nom = TEncoding::Default()->GetString(TEncoding::Default()->GetBytes(ANom));
  for (const auto& champ : FChamps) {
    if (AnsiCompareStr(champ->Nom(), nom) == 0) {
      FCacheChamps[ANom] = champ.get();
      return champ.get();
    }
  }
  if (ARefuserAbsent) throw EDBError(Format(LoadResString(rsDBaseChampInexistant), {ANom, NomFichier()}));
  return nullptr;
}

TInfoChampDBase* TFichierDBase_::ChampDeGenre(const Chaine& ANom, TypeGenreChampDBase AGenre) {
  TInfoChampDBase* champ = ChampDeNom(ANom, DBase::ChampAbsentEnErreur);
  if (champ == nullptr || champ->Genre() == AGenre) return champ;
  Chaine ligne;
  switch (AGenre) {
    case GCDB_Date: ligne = LoadResString(rsDBaseConversionDate); break;
    case GCDB_Booleen: ligne = LoadResString(rsDBaseConversionBooleen); break;
    case GCDB_Chaine: ligne = LoadResString(rsDBaseConversionChaine); break;
    case GCDB_Numerique: ligne = LoadResString(rsDBaseConversionNombre); break;
    case GCDB_Memo: break;
  }
  throw EDBError(ligne + cFinLigneDBase + Format(LoadResString(rsDBaseLocalisationChamp), {NomFichier(), ANom}));
}

void TFichierDBase_::LireChaine(const Chaine& ANom, Chaine& ATexte, bool ADecoder) {
  const TInfoChampDBase* champ = ChampDeGenre(ANom, GCDB_Chaine);
  ATexte = champ != nullptr ? champ->LireTexte(ADecoder) : Chaine();
}

Chaine TFichierDBase_::Description() {
  // The short name: the name without its extension, after its first "_".
  Chaine court = SansExtensionDBase(NomFichier());
  const size_t souligne = court.find(u'_');
  if (souligne != Chaine::npos) court.erase(0, souligne + 1);
  Chaine texte = Format(u"%s; %s; %s; %s",
                        {court, LoadResString(rsDBaseColonneNom), LoadResString(rsDBaseColonneGenre),
                         LoadResString(rsDBaseColonneDescription)}) +
                 cFinLigneDBase;
  for (const auto& champ : FChamps) {
    Chaine genre;
    switch (champ->Genre()) {
      case GCDB_Date: genre = LoadResString(rsDBaseGenreDate); break;
      case GCDB_Booleen: genre = LoadResString(rsDBaseGenreBooleen); break;
      case GCDB_Memo: genre = LoadResString(rsDBaseGenreMemo); break;
      case GCDB_Chaine: genre = LoadResString(rsDBaseGenreChaine); break;
      case GCDB_Numerique: genre = LoadResString(rsDBaseGenreNumerique); break;
    }
    texte += Format(u"%s; %s; %s; %s", {Chaine(), champ->Nom(), genre, champ->Description()}) + cFinLigneDBase;
  }
  return texte;
}

// ---------------------------------------------------------------------------
// TFichierDBase

TFichierDBase::TFichierDBase(const Chaine& ANomFichier)
    : FNomFichier(ANomFichier),
      FFluxFichier(std::make_unique<TFileStream>(ANomFichier, TFileStream::fmOpenRead)) {
  Lire(*FFluxFichier);
}

// The file stream goes first: the fields and the buffer do not need it.
TFichierDBase::~TFichierDBase() { FFluxFichier.reset(); }

TFichierDBase* TFichierDBase::CreerDepuisFichier(const Chaine& ANomFichier) { return new TFichierDBase(ANomFichier); }

bool TFichierDBase::Ouvrir(const Chaine& ANomFichier, TFichierDBase*& AFichier) {
  delete AFichier;
  AFichier = nullptr;
  try {
    AFichier = CreerDepuisFichier(ANomFichier);
  } catch (const EFOpenError&) {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(
        true, Format(LoadResString(rsDBaseOuvertureImpossible), {ANomFichier}), Chaine(), GBM_Alerte, BM_Fermer);
    return false;
  }
  return true;
}

void TFichierDBase::Parcourir(const Chaine& ANomFichier, const TVisiteurEnregistrementDBase& AVisiteur) {
  TFichierDBase* fichier = nullptr;
  // The file is freed however the walk ends.
  struct Liberation {
    TFichierDBase*& Fichier;
    ~Liberation() { delete Fichier; }
  } liberation{fichier};
  try {
    if (!Ouvrir(ANomFichier, fichier)) return;
    fichier->ParcourirEnregistrements(AVisiteur);
  } catch (const EDBError& e) {
    AfficherMessageDBase(e.Message());
  } catch (const EConvertError&) {
    AfficherMessageDBase(Format(LoadResString(rsDBaseDonneesNonConformes), {ANomFichier}));
    throw;
  }
}

Chaine TFichierDBase::GetDescription() { return Description(); }

Chaine TFichierDBase::GetNomFichier() { return FNomFichier; }

TStream* TFichierDBase::GetFlux() { return FFluxFichier.get(); }

TDateTime TFichierDBase::GetDate() { return 0; }

bool TFichierDBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFichierDBase, IFluxImportExport>(this, AIID, AObj) ||
         TFichierDBase_::ChercherInterface(AIID, AObj);
}
