#include "foundation/Soap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/Base64.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Extended.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(ESoapFaute, Exception, nullptr)

ESoapFaute::ESoapFaute(const Chaine& ACode, const Chaine& AMessage) : Exception(AMessage), FCode(ACode) {}

namespace {

constexpr char kEspaceXsd[] = "http://www.w3.org/2001/XMLSchema";
constexpr char kEspaceXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char16_t kEspaceXsd16[] = u"http://www.w3.org/2001/XMLSchema";
constexpr char16_t kEspaceXsi16[] = u"http://www.w3.org/2001/XMLSchema-instance";
// Older peers still write the 1999 schema namespaces.
constexpr char16_t kEspaceXsd1999[] = u"http://www.w3.org/1999/XMLSchema";
constexpr char16_t kEspaceXsi1999[] = u"http://www.w3.org/1999/XMLSchema-instance";
constexpr char kEspaceWsdl[] = "http://schemas.xmlsoap.org/wsdl/";
constexpr char kEspaceWsdlSoap[] = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr char kTransportHttpSoap[] = "http://schemas.xmlsoap.org/soap/http";

constexpr char16_t kFauteClient[] = u"SOAP-ENV:Client";
constexpr char16_t kFauteServeur[] = u"SOAP-ENV:Server";

// Bounds on what one envelope may make the decoder do: values nested (also
// through references), values decoded in all (references may point several
// times at the same subtree), elements of one array, and its bytes.
constexpr int kProfondeurMaxSoap = 64;
constexpr int64_t kNombreMaxValeursSoap = 1 << 16;
constexpr int32_t kNombreMaxElementsTableauSoap = 1 << 13;
constexpr int64_t kOctetsMaxTableauSoap = 64 << 20;

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

[[noreturn]] void EchecSoap(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments) {
  throw Exception(Format(AFormat, AArguments));
}

// Text for element content or attribute values: markup characters escaped,
// CR kept as a reference (a parser would turn it into LF), characters XML
// cannot carry replaced by U+FFFD, so that what is written always parses.
void AjouterTexteXml(std::string& ASortie, ChaineVue ATexte, bool AAttribut) {
  Chaine texte;
  texte.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (c == u'&') {
      texte += u"&amp;";
    } else if (c == u'<') {
      texte += u"&lt;";
    } else if (c == u'>') {
      texte += u"&gt;";
    } else if (c == u'\r') {
      texte += u"&#13;";
    } else if (AAttribut && c == u'"') {
      texte += u"&quot;";
    } else if (AAttribut && (c == u'\n' || c == u'\t')) {
      texte += c == u'\n' ? u"&#10;" : u"&#9;";
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 &&
               ATexte[i + 1] <= 0xDFFF) {
      texte += c;
      texte += ATexte[++i];
    } else if ((c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
               c == 0xFFFF) {
      texte += u'\xFFFD';
    } else {
      texte += c;
    }
  }
  ASortie += U8(texte);
}

std::string TexteXml(ChaineVue ATexte, bool AAttribut = false) {
  std::string sortie;
  AjouterTexteXml(sortie, ATexte, AAttribut);
  return sortie;
}

// A value of a described type in storage of its own, empty at creation.
class TValeurSoap {
 public:
  explicit TValeurSoap(const TTypeInfo* AType)
      : FType(AType),
        FStockage(new std::max_align_t[std::max<size_t>(1, (static_cast<size_t>(AType->Taille) +
                                                             sizeof(std::max_align_t) - 1) /
                                                                sizeof(std::max_align_t))]) {
    InitialiserValeur(FStockage.get(), *FType);
  }
  ~TValeurSoap() { FinaliserValeur(FStockage.get(), *FType); }
  TValeurSoap(const TValeurSoap&) = delete;
  TValeurSoap& operator=(const TValeurSoap&) = delete;
  void* Adresse() const { return FStockage.get(); }

 private:
  const TTypeInfo* FType;
  std::unique_ptr<std::max_align_t[]> FStockage;
};

bool EstBooleen(const TTypeInfo& AType) {
  return AType.Kind == tkEnumeration && ChaineVue(AType.Nom) == u"Boolean";
}
bool EstDateHeure(const TTypeInfo& AType) { return AType.Kind == tkFloat && ChaineVue(AType.Nom) == u"TDateTime"; }
bool EstTexteSoap(const TTypeInfo& AType) {
  return AType.Kind == tkUString || AType.Kind == tkWString || AType.Kind == tkLString || AType.Kind == tkString;
}
// The types that travel under a name of their own (schema types).
bool EstTypeNomme(const TTypeInfo& AType) {
  return (AType.Kind == tkEnumeration && !EstBooleen(AType)) || AType.Kind == tkRecord || AType.Kind == tkDynArray;
}

// The XML Schema built-in type of a scalar, empty for the named types.
const char* TypeXsd(const TTypeInfo& AType) {
  if (EstTexteSoap(AType) || AType.Kind == tkChar || AType.Kind == tkWChar) return "string";
  if (EstBooleen(AType)) return "boolean";
  switch (AType.Kind) {
    case tkInteger:
      switch (AType.TypeOrdinal) {
        case otSByte: return "byte";
        case otUByte: return "unsignedByte";
        case otSWord: return "short";
        case otUWord: return "unsignedShort";
        case otSLong: return "int";
        case otULong: return "unsignedInt";
      }
      return "int";
    case tkInt64:
      return "long";
    case tkFloat:
      if (EstDateHeure(AType)) return "dateTime";
      switch (AType.TypeFlottant) {
        case ftSingle: return "float";
        case ftComp: return "long";
        default: return "double";
      }
    default:
      return "";
  }
}

[[noreturn]] void TypeNonPrisEnCharge(const TTypeInfo& AType) {
  EchecSoap(u"Le type %s (%s) ne peut pas passer par SOAP", {AType.Nom, NomTypeKind(AType.Kind)});
}

// A type described by hand may lack what its kind needs: refused before use.
void VerifierDescription(const TTypeInfo& AType) {
  const bool incomplete =
      (AType.Kind == tkDynArray && (AType.Tableau == nullptr || AType.TypeElement == nullptr)) ||
      (AType.Kind == tkEnumeration && (AType.NomsValeurs == nullptr || AType.Max < AType.Min)) ||
      (AType.Kind == tkRecord && AType.Champs == nullptr && AType.NombreChamps > 0);
  if (incomplete) EchecSoap(u"La description du type %s est incomplète", {AType.Nom});
}

// -- scalar texts ------------------------------------------------------------

std::string TexteReel(double AValeur) {
  if (std::isnan(AValeur)) return "NaN";
  if (std::isinf(AValeur)) return AValeur < 0 ? "-INF" : "INF";
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return std::string(tampon, r.ptr);
}

std::string TexteReelSimple(float AValeur) {
  if (std::isnan(AValeur) || std::isinf(AValeur)) return TexteReel(AValeur);
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return std::string(tampon, r.ptr);
}

// Times travel as the program's own clock shows them: no zone is written,
// and a zone a peer writes is read and not applied.
std::string TexteDateHeure(double AValeur) {
  int annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeDate(AValeur, annee, mois, jour);
  DecodeTime(AValeur, heures, minutes, secondes, millisecondes);
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", annee, mois, jour, heures, minutes,
                secondes, millisecondes);
  return tampon;
}

std::string TexteScalaire(const void* AValeur, const TTypeInfo& AType) {
  if (EstTexteSoap(AType)) return TexteXml(*static_cast<const Chaine*>(AValeur));
  if (EstBooleen(AType)) return LireOrdinal(AValeur, AType) != 0 ? "true" : "false";
  switch (AType.Kind) {
    case tkChar:
      return TexteXml(DepuisAnsi(std::string_view(static_cast<const char*>(AValeur), 1)));
    case tkWChar:
      return TexteXml(Chaine(1, *static_cast<const Char*>(AValeur)));
    case tkInteger:
      return std::to_string(LireOrdinal(AValeur, AType));
    case tkInt64:
      return std::to_string(*static_cast<const int64_t*>(AValeur));
    case tkFloat:
      if (EstDateHeure(AType)) return TexteDateHeure(*static_cast<const double*>(AValeur));
      switch (AType.TypeFlottant) {
        case ftSingle: return TexteReelSimple(*static_cast<const float*>(AValeur));
        case ftDouble: return TexteReel(*static_cast<const double*>(AValeur));
        case ftExtended: return TexteReel(static_cast<double>(*static_cast<const Extended*>(AValeur)));
        case ftComp: return std::to_string(*static_cast<const int64_t*>(AValeur));
        case ftCurr: return TexteReel(static_cast<double>(*static_cast<const int64_t*>(AValeur)) / 10000.0);
      }
      break;
    default:
      break;
  }
  TypeNonPrisEnCharge(AType);
}

bool EstBlancXml(Char C) { return C == u' ' || C == u'\t' || C == u'\n' || C == u'\r'; }

std::string SansBlancs(ChaineVue ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && EstBlancXml(ATexte[debut])) ++debut;
  while (fin > debut && EstBlancXml(ATexte[fin - 1])) --fin;
  return U8(ATexte.substr(debut, fin - debut));
}

[[noreturn]] void ValeurIncorrecte(ChaineVue ATexte, const TTypeInfo& AType) {
  EchecSoap(u"Valeur incorrecte pour le type %s : \"%s\"", {AType.Nom, ATexte});
}

int64_t LireEntier(ChaineVue ATexte, const TTypeInfo& AType, int64_t AMin, int64_t AMax) {
  std::string texte = SansBlancs(ATexte);
  if (!texte.empty() && texte[0] == '+') texte.erase(0, 1);
  int64_t valeur = 0;
  const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || r.ec != std::errc() || r.ptr != texte.data() + texte.size() || valeur < AMin || valeur > AMax)
    ValeurIncorrecte(ATexte, AType);
  return valeur;
}

double LireReel(ChaineVue ATexte, const TTypeInfo& AType) {
  std::string texte = SansBlancs(ATexte);
  if (texte == "INF" || texte == "+INF") return HUGE_VAL;
  if (texte == "-INF") return -HUGE_VAL;
  if (texte == "NaN") return std::nan("");
  if (!texte.empty() && texte[0] == '+') texte.erase(0, 1);
  double valeur = 0;
  const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || r.ec != std::errc() || r.ptr != texte.data() + texte.size()) ValeurIncorrecte(ATexte, AType);
  return valeur;
}

// "yyyy-mm-dd", optionally followed by "Thh:nn:ss" with a fraction, then an
// optional zone ("Z" or an offset), which is not applied (see TexteDateHeure).
double LireDateHeure(ChaineVue ATexte, const TTypeInfo& AType) {
  const std::string texte = SansBlancs(ATexte);
  int annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  size_t position = 0;
  auto nombre = [&](size_t AChiffres, int& AValeur) {
    if (position + AChiffres > texte.size()) ValeurIncorrecte(ATexte, AType);
    const auto r = std::from_chars(texte.data() + position, texte.data() + position + AChiffres, AValeur);
    if (r.ec != std::errc() || r.ptr != texte.data() + position + AChiffres) ValeurIncorrecte(ATexte, AType);
    position += AChiffres;
  };
  auto signe = [&](char ASigne) {
    if (position >= texte.size() || texte[position] != ASigne) ValeurIncorrecte(ATexte, AType);
    ++position;
  };
  nombre(4, annee), signe('-'), nombre(2, mois), signe('-'), nombre(2, jour);
  if (position < texte.size() && texte[position] == 'T') {
    ++position;
    nombre(2, heures), signe(':'), nombre(2, minutes), signe(':'), nombre(2, secondes);
    if (position < texte.size() && texte[position] == '.') {
      ++position;
      int chiffres = 0;
      for (; position < texte.size() && texte[position] >= '0' && texte[position] <= '9'; ++position, ++chiffres)
        if (chiffres < 3) millisecondes = millisecondes * 10 + (texte[position] - '0');
      if (chiffres == 0) ValeurIncorrecte(ATexte, AType);
      for (; chiffres < 3; ++chiffres) millisecondes *= 10;
    }
  }
  if (position < texte.size()) {
    if (texte[position] == 'Z') {
      ++position;
    } else if (texte[position] == '+' || texte[position] == '-') {
      int heuresZone = 0, minutesZone = 0;
      ++position;
      nombre(2, heuresZone), signe(':'), nombre(2, minutesZone);
    }
  }
  TDateTime date = 0, heure = 0;
  if (position != texte.size() || !TryEncodeDate(annee, mois, jour, date) ||
      !TryEncodeTime(heures, minutes, secondes, millisecondes, heure))
    ValeurIncorrecte(ATexte, AType);
  return date >= 0 ? date + heure : date - heure;
}

bool LireBooleen(ChaineVue ATexte, const TTypeInfo& AType) {
  const Chaine texte = DepuisUtf8(SansBlancs(ATexte));
  if (texte == u"1" || SameText(texte, u"true")) return true;
  if (texte == u"0" || SameText(texte, u"false")) return false;
  ValeurIncorrecte(ATexte, AType);
}

void LireScalaire(ChaineVue ATexte, void* AValeur, const TTypeInfo& AType) {
  if (EstTexteSoap(AType)) {
    *static_cast<Chaine*>(AValeur) = Chaine(ATexte);
    return;
  }
  if (EstBooleen(AType)) {
    EcrireOrdinal(AValeur, AType, LireBooleen(ATexte, AType) ? 1 : 0);
    return;
  }
  switch (AType.Kind) {
    case tkChar: {
      // An AnsiChar holds a character of code page 1252.
      const AnsiString octet = VersAnsi(ATexte);
      if (ATexte.size() > 1 || (octet == "?" && ATexte != u"?")) ValeurIncorrecte(ATexte, AType);
      *static_cast<char*>(AValeur) = octet.empty() ? '\0' : octet[0];
      return;
    }
    case tkWChar:
      if (ATexte.size() > 1) ValeurIncorrecte(ATexte, AType);
      *static_cast<Char*>(AValeur) = ATexte.empty() ? u'\0' : ATexte[0];
      return;
    case tkInteger:
      EcrireOrdinal(AValeur, AType, LireEntier(ATexte, AType, AType.Min, AType.Max));
      return;
    case tkInt64:
      *static_cast<int64_t*>(AValeur) = LireEntier(ATexte, AType, AType.Min, AType.Max);
      return;
    case tkFloat:
      if (EstDateHeure(AType)) {
        *static_cast<double*>(AValeur) = LireDateHeure(ATexte, AType);
        return;
      }
      switch (AType.TypeFlottant) {
        case ftSingle:
          *static_cast<float*>(AValeur) = static_cast<float>(LireReel(ATexte, AType));
          return;
        case ftDouble:
          *static_cast<double*>(AValeur) = LireReel(ATexte, AType);
          return;
        case ftExtended:
          *static_cast<Extended*>(AValeur) = LireReel(ATexte, AType);
          return;
        case ftComp:
          *static_cast<int64_t*>(AValeur) = LireEntier(ATexte, AType, INT64_MIN, INT64_MAX);
          return;
        case ftCurr: {
          const double valeur = std::round(LireReel(ATexte, AType) * 10000.0);
          if (!(valeur >= -9.2e18 && valeur <= 9.2e18)) ValeurIncorrecte(ATexte, AType);
          *static_cast<int64_t*>(AValeur) = static_cast<int64_t>(valeur);
          return;
        }
      }
      break;
    default:
      break;
  }
  TypeNonPrisEnCharge(AType);
}

}  // namespace

// ---------------------------------------------------------------- registry

// What the registry holds (outside the anonymous namespace: the registry's
// own data derives from it).
struct TTypeEnregistreSoap {
  Chaine EspaceNoms;
  Chaine NomXml;
};

struct TInterfaceEnregistreeSoap {
  TInterfaceSoap Interface;
  Chaine EspaceNoms;
  TOptionsInvocationSoap Options;
  TFabriqueInvocableSoap Fabrique = nullptr;
};

struct TDonneesRegistreSoap {
  std::map<const TTypeInfo*, TTypeEnregistreSoap> Types;
  std::vector<TInterfaceEnregistreeSoap> Interfaces;

  const TInterfaceEnregistreeSoap* InterfaceDeNom(ChaineVue ANom) const {
    for (const auto& i : Interfaces)
      if (ChaineVue(i.Interface.Nom) == ANom) return &i;
    return nullptr;
  }
  const TInterfaceEnregistreeSoap& InterfaceExigee(const TInterfaceSoap& AInterface) const {
    const TInterfaceEnregistreeSoap* i = InterfaceDeNom(AInterface.Nom);
    if (i == nullptr) EchecSoap(u"L'interface %s n'est pas enregistrée", {AInterface.Nom});
    return *i;
  }
  // A named type not registered travels in the namespace of the interface
  // that carries it, under its own name.
  TTypeEnregistreSoap NomType(const TTypeInfo& AType, const Chaine& AEspaceInterface) const {
    const auto i = Types.find(&AType);
    if (i != Types.end()) return i->second;
    return {AEspaceInterface, AType.Nom};
  }
};

struct TRegistreSoap::TDonnees : TDonneesRegistreSoap {};

namespace {

// ------------------------------------------------------------------ writing

// Writes values as SOAP-encoded elements. Namespaces other than the
// operation's get the prefixes NS2, NS3... declared on the envelope.
class TEcrivainSoap {
 public:
  TEcrivainSoap(const TDonneesRegistreSoap& ARegistre, const Chaine& AEspaceOperation)
      : FRegistre(ARegistre), FEspaceOperation(AEspaceOperation) {}

  void Ecrire(std::string& ASortie, ChaineVue ANom, const void* AValeur, const TTypeInfo* AType, int ANiveau = 0) {
    if (AType == nullptr) EchecSoap(u"La valeur %s n'a pas d'information de type", {ANom});
    if (ANiveau > kProfondeurMaxSoap) EchecSoap(u"Valeur trop imbriquée : %s", {ANom});
    VerifierDescription(*AType);
    const std::string nom = U8(ANom);
    ASortie += '<' + nom + " xsi:type=\"";
    switch (AType->Kind) {
      case tkRecord:
        ASortie += NomQualifie(*AType) + "\">";
        for (int32_t i = 0; i < AType->NombreChamps; ++i) {
          const TChampTypeInfo& champ = AType->Champs[i];
          Ecrire(ASortie, champ.Nom, static_cast<const uint8_t*>(AValeur) + champ.Offset, champ.Type, ANiveau + 1);
        }
        break;
      case tkDynArray: {
        const TOperationsTableauDynamique& t = *AType->Tableau;
        const int32_t longueur = t.Longueur(AValeur);
        ASortie += "SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + NomQualifie(*AType->TypeElement) + '[' +
                   std::to_string(longueur) + "]\">";
        const auto* elements = static_cast<const uint8_t*>(t.ElementsLecture(AValeur));
        for (int32_t i = 0; i < longueur; ++i)
          Ecrire(ASortie, u"item", elements + static_cast<size_t>(i) * t.TailleElement, AType->TypeElement,
                 ANiveau + 1);
        break;
      }
      case tkEnumeration:
        if (!EstBooleen(*AType)) {
          const int64_t ordinal = LireOrdinal(AValeur, *AType);
          if (ordinal < AType->Min || ordinal > AType->Max)
            EchecSoap(u"Valeur %d hors de l'énumération %s", {ordinal, AType->Nom});
          // The value's name travels as a text typed xsd:string: SOAP peers
          // refuse a simple value of a type they have no schema for, and the
          // WSDL still gives the enumeration's values.
          ASortie += "xsd:string\">" + TexteXml(AType->NomsValeurs[ordinal - AType->Min]);
          break;
        }
        [[fallthrough]];
      default:
        ASortie += NomQualifie(*AType) + "\">" + TexteScalaire(AValeur, *AType);
        break;
    }
    ASortie += "</" + nom + '>';
  }

  std::string NomQualifie(const TTypeInfo& AType) {
    const char* xsd = TypeXsd(AType);
    if (*xsd != 0) return std::string("xsd:") + xsd;
    if (!EstTypeNomme(AType)) TypeNonPrisEnCharge(AType);
    const TTypeEnregistreSoap nom = FRegistre.NomType(AType, FEspaceOperation);
    return Prefixe(nom.EspaceNoms) + ':' + U8(nom.NomXml);
  }

  // The declarations of the prefixes given out, for the envelope.
  std::string Declarations() const {
    std::string sortie;
    for (size_t i = 0; i < FEspaces.size(); ++i)
      sortie += " xmlns:NS" + std::to_string(i + 2) + "=\"" + TexteXml(FEspaces[i], true) + '"';
    return sortie;
  }

 private:
  std::string Prefixe(const Chaine& AEspace) {
    if (AEspace == FEspaceOperation) return "NS1";
    auto i = std::find(FEspaces.begin(), FEspaces.end(), AEspace);
    if (i == FEspaces.end()) i = FEspaces.insert(FEspaces.end(), AEspace);
    return "NS" + std::to_string(i - FEspaces.begin() + 2);
  }

  const TDonneesRegistreSoap& FRegistre;
  const Chaine& FEspaceOperation;
  std::vector<Chaine> FEspaces;
};

// One envelope around the operation element AOperation (its content already
// written), in the namespace AEspace under the prefix NS1.
std::string Enveloppe(const TEcrivainSoap& AEcrivain, ChaineVue AEspace, ChaineVue AOperation,
                      const std::string& AContenu) {
  const std::string operation = U8(AOperation);
  std::string sortie = "<?xml version=\"1.0\" encoding='UTF-8'?>";
  sortie += "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"";
  sortie += U8(cEspaceNomsEnveloppeSoap);
  sortie += "\" xmlns:xsd=\"";
  sortie += kEspaceXsd;
  sortie += "\" xmlns:xsi=\"";
  sortie += kEspaceXsi;
  sortie += "\" xmlns:SOAP-ENC=\"";
  sortie += U8(cEspaceNomsEncodageSoap);
  sortie += '"';
  sortie += AEcrivain.Declarations();
  sortie += "><SOAP-ENV:Body SOAP-ENV:encodingStyle=\"";
  sortie += U8(cEspaceNomsEncodageSoap);
  sortie += "\"><NS1:" + operation + " xmlns:NS1=\"" + TexteXml(AEspace, true) + "\">";
  sortie += AContenu;
  sortie += "</NS1:" + operation + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return sortie;
}

// ------------------------------------------------------------------ reading

bool EstEspaceXsd(ChaineVue AEspace) { return AEspace == kEspaceXsd16 || AEspace == kEspaceXsd1999; }

bool LireAttributXsi(const TNoeudXml& AElement, ChaineVue ANom, Chaine& AValeur) {
  return AElement.LireAttributEspaceNoms(kEspaceXsi16, ANom, AValeur) ||
         AElement.LireAttributEspaceNoms(kEspaceXsi1999, ANom, AValeur);
}

std::vector<TNoeudXml> ElementsEnfants(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> elements;
  for (TNoeudXml e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (e.EstElement()) elements.push_back(e);
  return elements;
}

TNoeudXml PremierElementEnfant(const TNoeudXml& ANoeud) {
  for (TNoeudXml e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (e.EstElement()) return e;
  return TNoeudXml();
}

// The element of that local name among the children (exact name first,
// then ignoring the case of ASCII letters); nil when none.
TNoeudXml EnfantDeNom(const std::vector<TNoeudXml>& AEnfants, ChaineVue ANom) {
  for (const TNoeudXml& e : AEnfants)
    if (e.NomLocal() == ANom) return e;
  for (const TNoeudXml& e : AEnfants)
    if (SameText(e.NomLocal(), ANom)) return e;
  return TNoeudXml();
}

// Reads SOAP-encoded values into described storage. Multi-reference values
// (href="#id" pointing at an element with that id) are followed.
class TLecteurSoap {
 public:
  explicit TLecteurSoap(const TNoeudXml& ARacine) : FRacine(ARacine) {}

  void Lire(TNoeudXml AElement, void* AValeur, const TTypeInfo* AType, int ANiveau = 0) {
    if (AType == nullptr) EchecSoap(u"L'élément %s n'a pas d'information de type", {AElement.NomLocal()});
    if (ANiveau > kProfondeurMaxSoap) EchecSoap(u"Valeur trop imbriquée : %s", {AElement.NomLocal()});
    if (++FNombreValeurs > kNombreMaxValeursSoap) EchecSoap(u"Trop de valeurs dans l'enveloppe", {});
    VerifierDescription(*AType);
    AElement = Dereferencer(AElement);
    Chaine nil;
    if (LireAttributXsi(AElement, u"nil", nil) && (Trim(nil) == u"true" || Trim(nil) == u"1")) {
      FinaliserValeur(AValeur, *AType);
      InitialiserValeur(AValeur, *AType);
      return;
    }
    switch (AType->Kind) {
      case tkRecord: {
        const std::vector<TNoeudXml> enfants = ElementsEnfants(AElement);
        for (int32_t i = 0; i < AType->NombreChamps; ++i) {
          const TChampTypeInfo& champ = AType->Champs[i];
          if (TNoeudXml e = EnfantDeNom(enfants, champ.Nom))
            Lire(e, static_cast<uint8_t*>(AValeur) + champ.Offset, champ.Type, ANiveau + 1);
        }
        return;
      }
      case tkDynArray: {
        const TOperationsTableauDynamique& t = *AType->Tableau;
        const std::vector<TNoeudXml> elements = ElementsEnfants(AElement);
        const auto nombre = static_cast<int64_t>(elements.size());
        if (nombre > kNombreMaxElementsTableauSoap || nombre * t.TailleElement > kOctetsMaxTableauSoap)
          EchecSoap(u"Tableau %s trop grand : %d éléments", {AElement.NomLocal(), nombre});
        t.SetLongueur(AValeur, static_cast<int32_t>(nombre));
        auto* donnees = static_cast<uint8_t*>(t.Elements(AValeur));
        for (size_t i = 0; i < elements.size(); ++i)
          Lire(elements[i], donnees + i * t.TailleElement, AType->TypeElement, ANiveau + 1);
        return;
      }
      case tkEnumeration:
        if (!EstBooleen(*AType)) {
          const Chaine texte = DepuisUtf8(SansBlancs(TexteSimple(AElement, *AType)));
          for (int64_t i = 0; i <= AType->Max - AType->Min; ++i)
            if (texte == AType->NomsValeurs[i]) return EcrireOrdinal(AValeur, *AType, AType->Min + i);
          for (int64_t i = 0; i <= AType->Max - AType->Min; ++i)
            if (SameText(texte, AType->NomsValeurs[i])) return EcrireOrdinal(AValeur, *AType, AType->Min + i);
          ValeurIncorrecte(texte, *AType);
        }
        [[fallthrough]];
      default:
        LireScalaire(TexteSimple(AElement, *AType), AValeur, *AType);
    }
  }

 private:
  // The text of a simple value; base64 when the peer typed it so (SOAP
  // peers send texts that are not plain ASCII that way).
  Chaine TexteSimple(const TNoeudXml& AElement, const TTypeInfo& AType) {
    for (TNoeudXml e = AElement.PremierEnfant(); e; e = e.Suivant())
      if (e.EstElement()) EchecSoap(u"Valeur simple attendue pour %s (%s)", {AElement.NomLocal(), AType.Nom});
    Chaine texte = AElement.Texte();
    Chaine type;
    if (!LireAttributXsi(AElement, u"type", type)) return texte;
    type = Trim(type);
    const size_t deuxPoints = type.find(u':');
    const Chaine prefixe = deuxPoints == Chaine::npos ? Chaine() : type.substr(0, deuxPoints);
    const Chaine local = deuxPoints == Chaine::npos ? type : type.substr(deuxPoints + 1);
    if (local != u"base64Binary" || !EstEspaceXsd(AElement.EspaceNomsDuPrefixe(prefixe))) return texte;
    std::string compact;
    for (char c : U8(texte))
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    std::string octets;
    if (!TryDecoderBase64(compact, octets)) ValeurIncorrecte(texte, AType);
    return EstUtf8Valide(octets) ? DepuisUtf8(octets) : DepuisAnsi(octets);
  }

  TNoeudXml Dereferencer(TNoeudXml AElement) {
    Chaine reference;
    for (int i = 0; i < kProfondeurMaxSoap && AElement.LireAttribut(u"href", reference); ++i) {
      if (reference.empty() || reference[0] != u'#') EchecSoap(u"Référence non prise en charge : %s", {reference});
      if (!FIdentifiants) {
        FIdentifiants.emplace();
        Chaine id;
        for (const TNoeudXml& e : FRacine.SelectionnerNoeuds(u"//*[@id]"))
          if (e.LireAttribut(u"id", id)) FIdentifiants->emplace(id, e);
      }
      const auto cible = FIdentifiants->find(reference.substr(1));
      if (cible == FIdentifiants->end()) EchecSoap(u"Référence introuvable : %s", {reference});
      AElement = cible->second;
    }
    if (AElement.LireAttribut(u"href", reference)) EchecSoap(u"Chaîne de références trop longue : %s", {reference});
    return AElement;
  }

  TNoeudXml FRacine;
  std::optional<std::unordered_map<Chaine, TNoeudXml>> FIdentifiants;
  int64_t FNombreValeurs = 0;
};

// The Body of a SOAP 1.1 envelope.
TNoeudXml CorpsEnveloppe(const TDocumentXml& ADocument) {
  const TNoeudXml enveloppe = ADocument.ElementDocument();
  if (!enveloppe || enveloppe.NomLocal() != u"Envelope" || enveloppe.EspaceNoms() != cEspaceNomsEnveloppeSoap)
    EchecSoap(u"Le document n'est pas une enveloppe SOAP 1.1", {});
  for (const TNoeudXml& e : ElementsEnfants(enveloppe))
    if (e.NomLocal() == u"Body" && e.EspaceNoms() == cEspaceNomsEnveloppeSoap) return e;
  EchecSoap(u"L'enveloppe SOAP n'a pas de corps", {});
}

TDocumentXml ChargerEnveloppe(const std::string& AOctets) {
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerOctets(AOctets);
  return document;
}

// A header entry the receiver must understand and does not: the envelope
// cannot be processed (no header entry is understood here).
void VerifierEntetes(const TDocumentXml& ADocument) {
  for (const TNoeudXml& e : ElementsEnfants(ADocument.ElementDocument())) {
    if (e.NomLocal() != u"Header" || e.EspaceNoms() != cEspaceNomsEnveloppeSoap) continue;
    for (const TNoeudXml& entree : ElementsEnfants(e)) {
      Chaine valeur;
      if (entree.LireAttributEspaceNoms(cEspaceNomsEnveloppeSoap, u"mustUnderstand", valeur) &&
          (Trim(valeur) == u"1" || Trim(valeur) == u"true"))
        throw ESoapFaute(u"SOAP-ENV:MustUnderstand",
                         Format(u"En-tête non compris : %s", {entree.NomLocal()}));
    }
  }
}

}  // namespace

TRegistreSoap::TRegistreSoap() : FDonnees(std::make_unique<TDonnees>()) {}
TRegistreSoap::~TRegistreSoap() = default;

void TRegistreSoap::EnregistrerType(const TTypeInfo* AType, const Chaine& AEspaceNoms, const Chaine& ANomXml) {
  if (AType == nullptr || !EstTypeNomme(*AType))
    EchecSoap(u"Seuls les enregistrements, énumérations et tableaux dynamiques s'enregistrent : %s",
          {AType ? AType->Nom : u""});
  FDonnees->Types[AType] = {AEspaceNoms, ANomXml.empty() ? Chaine(AType->Nom) : ANomXml};
}

void TRegistreSoap::EnregistrerInterface(const TInterfaceSoap& AInterface, const Chaine& AEspaceNoms,
                                         const TOptionsInvocationSoap& AOptions) {
  // This layer speaks rpc style with SOAP encoding, in UTF-8 only.
  if (AOptions.Style != TStyleSoap::Rpc)
    EchecSoap(u"L'interface %s : seul le style rpc est pris en charge", {AInterface.Nom});
  if (!SameText(AOptions.Encodage, u"UTF-8"))
    EchecSoap(u"L'interface %s : encodage %s non pris en charge (UTF-8 seulement)", {AInterface.Nom, AOptions.Encodage});
  for (const auto& i : FDonnees->Interfaces)
    if (i.EspaceNoms == AEspaceNoms && ChaineVue(i.Interface.Nom) != AInterface.Nom)
      EchecSoap(u"L'espace de noms %s est déjà celui de l'interface %s", {AEspaceNoms, i.Interface.Nom});
  for (auto& i : FDonnees->Interfaces)
    if (ChaineVue(i.Interface.Nom) == AInterface.Nom) {
      i.Interface = AInterface, i.EspaceNoms = AEspaceNoms, i.Options = AOptions;
      return;
    }
  FDonnees->Interfaces.push_back({AInterface, AEspaceNoms, AOptions, nullptr});
}

void TRegistreSoap::EnregistrerClasse(const TInterfaceSoap& AInterface, TFabriqueInvocableSoap AFabrique) {
  for (auto& i : FDonnees->Interfaces)
    if (ChaineVue(i.Interface.Nom) == AInterface.Nom) {
      i.Fabrique = AFabrique;
      return;
    }
  EchecSoap(u"L'interface %s n'est pas enregistrée", {AInterface.Nom});
}

std::string TRegistreSoap::Executer(const Chaine& AAction, const std::string& ARequete) const {
  try {
    const TInterfaceEnregistreeSoap* interface = nullptr;
    int32_t indice = -1;
    std::vector<std::unique_ptr<TValeurSoap>> arguments;
    try {
      const TDocumentXml document = ChargerEnveloppe(ARequete);
      const TNoeudXml corps = CorpsEnveloppe(document);
      VerifierEntetes(document);
      const TNoeudXml appel = PremierElementEnfant(corps);
      if (!appel) EchecSoap(u"Le corps de l'enveloppe SOAP est vide", {});
      // The action names the operation; without one, the call element does.
      Chaine espace = appel.EspaceNoms();
      Chaine operation = appel.NomLocal();
      if (!AAction.empty()) {
        const size_t diese = AAction.rfind(u'#');
        espace = diese == Chaine::npos ? AAction : AAction.substr(0, diese);
        if (diese != Chaine::npos) operation = AAction.substr(diese + 1);
      }
      for (const auto& i : FDonnees->Interfaces)
        if (i.EspaceNoms == espace) interface = &i;
      if (interface != nullptr)
        for (int32_t i = 0; i < interface->Interface.NombreOperations; ++i)
          if (ChaineVue(interface->Interface.Operations[i].Nom) == operation) indice = i;
      if (indice < 0)
        throw ESoapFaute(kFauteClient, Format(u"Action SOAP inconnue : \"%s\"", {espace + u"#" + operation}));
      const TOperationSoap& op = interface->Interface.Operations[indice];
      const std::vector<TNoeudXml> parametres = ElementsEnfants(appel);
      TLecteurSoap lecteur(document.Noeud());
      for (int32_t i = 0; i < op.NombreParametres; ++i) {
        if (op.Parametres[i].Type == nullptr) EchecSoap(u"Le paramètre %s n'a pas de type", {op.Parametres[i].Nom});
        arguments.push_back(std::make_unique<TValeurSoap>(op.Parametres[i].Type));
        if (TNoeudXml e = EnfantDeNom(parametres, op.Parametres[i].Nom))
          lecteur.Lire(e, arguments.back()->Adresse(), op.Parametres[i].Type);
      }
    } catch (const ESoapFaute&) {
      throw;
    } catch (const std::exception& e) {
      // What the request brings cannot be run: the client's fault.
      throw ESoapFaute(kFauteClient, MessageException(e));
    }
    const TOperationSoap& op = interface->Interface.Operations[indice];
    if (interface->Fabrique == nullptr)
      EchecSoap(u"Aucune classe n'implémente l'interface %s", {interface->Interface.Nom});
    std::vector<void*> adresses;
    for (const auto& a : arguments) adresses.push_back(a->Adresse());
    std::unique_ptr<TValeurSoap> resultat;
    if (op.TypeResultat != nullptr) resultat = std::make_unique<TValeurSoap>(op.TypeResultat);
    std::unique_ptr<TInvocableSoap> instance = interface->Fabrique();
    if (!instance) EchecSoap(u"La classe de l'interface %s n'a pas été créée", {interface->Interface.Nom});
    instance->Invoquer(indice, adresses.data(), resultat ? resultat->Adresse() : nullptr);
    instance.reset();
    TEcrivainSoap ecrivain(*FDonnees, interface->EspaceNoms);
    std::string contenu;
    if (resultat) ecrivain.Ecrire(contenu, u"return", resultat->Adresse(), op.TypeResultat);
    return Enveloppe(ecrivain, interface->EspaceNoms, Chaine(op.Nom) + u"Response", contenu);
  } catch (const ESoapFaute& e) {
    return EnveloppeFauteSoap(e.Code(), e.Message());
  } catch (const std::exception& e) {
    return EnveloppeFauteSoap(kFauteServeur, MessageException(e));
  } catch (...) {
    // Whatever the implementation throws, the caller gets a fault.
    return EnveloppeFauteSoap(kFauteServeur, u"Exception inconnue");
  }
}

std::string TRegistreSoap::EnveloppeAppel(const TInterfaceSoap& AInterface, int32_t AOperation,
                                          void* const* AArguments) const {
  const TInterfaceEnregistreeSoap& interface = FDonnees->InterfaceExigee(AInterface);
  if (AOperation < 0 || AOperation >= interface.Interface.NombreOperations)
    EchecSoap(u"Opération %d inconnue de l'interface %s", {AOperation, AInterface.Nom});
  const TOperationSoap& op = interface.Interface.Operations[AOperation];
  TEcrivainSoap ecrivain(*FDonnees, interface.EspaceNoms);
  std::string contenu;
  for (int32_t i = 0; i < op.NombreParametres; ++i)
    ecrivain.Ecrire(contenu, op.Parametres[i].Nom, AArguments[i], op.Parametres[i].Type);
  return Enveloppe(ecrivain, interface.EspaceNoms, op.Nom, contenu);
}

void TRegistreSoap::LireReponse(const TInterfaceSoap& AInterface, int32_t AOperation, const std::string& AReponse,
                                void* AResultat) const {
  const TInterfaceEnregistreeSoap& interface = FDonnees->InterfaceExigee(AInterface);
  if (AOperation < 0 || AOperation >= interface.Interface.NombreOperations)
    EchecSoap(u"Opération %d inconnue de l'interface %s", {AOperation, AInterface.Nom});
  const TOperationSoap& op = interface.Interface.Operations[AOperation];
  const TDocumentXml document = ChargerEnveloppe(AReponse);
  const TNoeudXml reponse = PremierElementEnfant(CorpsEnveloppe(document));
  if (!reponse) EchecSoap(u"La réponse SOAP est vide", {});
  if (reponse.NomLocal() == u"Fault" && reponse.EspaceNoms() == cEspaceNomsEnveloppeSoap) {
    const std::vector<TNoeudXml> enfants = ElementsEnfants(reponse);
    throw ESoapFaute(Trim(EnfantDeNom(enfants, u"faultcode").Texte()), EnfantDeNom(enfants, u"faultstring").Texte());
  }
  if (op.TypeResultat == nullptr) return;
  const std::vector<TNoeudXml> enfants = ElementsEnfants(reponse);
  TNoeudXml retour = EnfantDeNom(enfants, u"return");
  if (!retour && !enfants.empty()) retour = enfants.front();
  // Decoded aside, so that a malformed answer leaves the caller's value as it was.
  TValeurSoap valeur(op.TypeResultat);
  if (retour) TLecteurSoap(document.Noeud()).Lire(retour, valeur.Adresse(), op.TypeResultat);
  if (AResultat != nullptr) CopierValeur(valeur.Adresse(), AResultat, *op.TypeResultat);
}

namespace {

// The WSDL 1.1 document of an interface, rpc style with SOAP encoding, with
// a schema per namespace for the named types its operations carry.
class TEcrivainWsdl {
 public:
  TEcrivainWsdl(const TDonneesRegistreSoap& ARegistre, const TInterfaceEnregistreeSoap& AInterface,
                const Chaine& ANamespaceCible)
      : FRegistre(ARegistre), FInterface(AInterface), FCible(ANamespaceCible) {}

  std::string Ecrire(const Chaine& AService, const Chaine& AAdresse) {
    const TInterfaceSoap& interface = FInterface.Interface;
    for (int32_t i = 0; i < interface.NombreOperations; ++i) {
      const TOperationSoap& op = interface.Operations[i];
      for (int32_t p = 0; p < op.NombreParametres; ++p) Collecter(op.Parametres[p].Type, op.Parametres[p].Nom, 0);
      if (op.TypeResultat != nullptr) Collecter(op.TypeResultat, u"return", 0);
    }
    const std::string nomInterface = TexteXml(interface.Nom, true);
    const std::string espaceInterface = TexteXml(FInterface.EspaceNoms, true);
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    s += "<definitions xmlns=\"" + std::string(kEspaceWsdl) + "\" xmlns:xs=\"" + kEspaceXsd + "\" name=\"" +
         TexteXml(AService, true) + "\" targetNamespace=\"" + TexteXml(FCible, true) + "\" xmlns:tns=\"" +
         TexteXml(FCible, true) + "\" xmlns:soap=\"" + kEspaceWsdlSoap + "\" xmlns:soapenc=\"" +
         U8(cEspaceNomsEncodageSoap) + "\" xmlns:wsdl=\"" + kEspaceWsdl + '"';
    for (size_t i = 0; i < FEspaces.size(); ++i)
      if (FEspaces[i] != FCible) s += " xmlns:" + PrefixeEspace(FEspaces[i]) + "=\"" + TexteXml(FEspaces[i], true) + '"';
    s += ">\r\n";
    if (!FTypes.empty()) {
      s += "  <types>\r\n";
      for (const Chaine& espace : FEspaces) EcrireSchema(s, espace);
      s += "  </types>\r\n";
    }
    for (int32_t i = 0; i < interface.NombreOperations; ++i) {
      const TOperationSoap& op = interface.Operations[i];
      const std::string message = TexteXml(op.Nom, true) + std::to_string(i);
      s += "  <message name=\"" + message + "Request\">\r\n";
      for (int32_t p = 0; p < op.NombreParametres; ++p)
        s += "    <part name=\"" + TexteXml(op.Parametres[p].Nom, true) + "\" type=\"" +
             NomQualifie(*op.Parametres[p].Type) + "\"/>\r\n";
      s += "  </message>\r\n";
      s += "  <message name=\"" + message + "Response\">\r\n";
      if (op.TypeResultat != nullptr)
        s += "    <part name=\"return\" type=\"" + NomQualifie(*op.TypeResultat) + "\"/>\r\n";
      s += "  </message>\r\n";
    }
    s += "  <portType name=\"" + nomInterface + "\">\r\n";
    for (int32_t i = 0; i < interface.NombreOperations; ++i) {
      const std::string nom = TexteXml(interface.Operations[i].Nom, true);
      const std::string message = nom + std::to_string(i);
      s += "    <operation name=\"" + nom + "\">\r\n";
      s += "      <input message=\"tns:" + message + "Request\"/>\r\n";
      s += "      <output message=\"tns:" + message + "Response\"/>\r\n";
      s += "    </operation>\r\n";
    }
    s += "  </portType>\r\n";
    s += "  <binding name=\"" + nomInterface + "binding\" type=\"tns:" + nomInterface + "\">\r\n";
    s += "    <soap:binding style=\"rpc\" transport=\"" + std::string(kTransportHttpSoap) + "\"/>\r\n";
    const std::string corps = "<soap:body use=\"encoded\" encodingStyle=\"" + U8(cEspaceNomsEncodageSoap) +
                              "\" namespace=\"" + espaceInterface + "\"/>";
    for (int32_t i = 0; i < interface.NombreOperations; ++i) {
      const std::string nom = TexteXml(interface.Operations[i].Nom, true);
      s += "    <operation name=\"" + nom + "\">\r\n";
      s += "      <soap:operation soapAction=\"" + espaceInterface + '#' + nom + "\" style=\"rpc\"/>\r\n";
      s += "      <input>\r\n        " + corps + "\r\n      </input>\r\n";
      s += "      <output>\r\n        " + corps + "\r\n      </output>\r\n";
      s += "    </operation>\r\n";
    }
    s += "  </binding>\r\n";
    s += "  <service name=\"" + TexteXml(AService, true) + "\">\r\n";
    s += "    <port name=\"" + nomInterface + "Port\" binding=\"tns:" + nomInterface + "binding\">\r\n";
    s += "      <soap:address location=\"" + TexteXml(AAdresse, true) + "\"/>\r\n";
    s += "    </port>\r\n  </service>\r\n</definitions>\r\n";
    return s;
  }

 private:
  // The named types reachable from a value of AType, each once, a type's
  // own types before it is left; their namespaces in order of appearance.
  void Collecter(const TTypeInfo* AType, ChaineVue ANom, int ANiveau) {
    if (AType == nullptr) EchecSoap(u"La valeur %s n'a pas d'information de type", {ANom});
    if (!EstTypeNomme(*AType)) {
      if (*TypeXsd(*AType) == 0) TypeNonPrisEnCharge(*AType);
      return;
    }
    VerifierDescription(*AType);
    if (ANiveau > kProfondeurMaxSoap || std::find(FTypes.begin(), FTypes.end(), AType) != FTypes.end()) return;
    FTypes.push_back(AType);
    const Chaine espace = FRegistre.NomType(*AType, FInterface.EspaceNoms).EspaceNoms;
    if (std::find(FEspaces.begin(), FEspaces.end(), espace) == FEspaces.end()) FEspaces.push_back(espace);
    if (AType->Kind == tkRecord)
      for (int32_t i = 0; i < AType->NombreChamps; ++i)
        Collecter(AType->Champs[i].Type, AType->Champs[i].Nom, ANiveau + 1);
    else if (AType->Kind == tkDynArray)
      Collecter(AType->TypeElement, AType->Nom, ANiveau + 1);
  }

  std::string PrefixeEspace(const Chaine& AEspace) const {
    if (AEspace == FCible) return "tns";
    return "ns" + std::to_string(std::find(FEspaces.begin(), FEspaces.end(), AEspace) - FEspaces.begin() + 1);
  }

  std::string NomQualifie(const TTypeInfo& AType) const {
    const char* xsd = TypeXsd(AType);
    if (*xsd != 0) return std::string("xs:") + xsd;
    const TTypeEnregistreSoap nom = FRegistre.NomType(AType, FInterface.EspaceNoms);
    return PrefixeEspace(nom.EspaceNoms) + ':' + TexteXml(nom.NomXml, true);
  }

  void EcrireSchema(std::string& s, const Chaine& AEspace) const {
    s += "    <xs:schema targetNamespace=\"" + TexteXml(AEspace, true) + "\" xmlns=\"" + TexteXml(AEspace, true) +
         "\">\r\n";
    for (const TTypeInfo* type : FTypes) {
      const TTypeEnregistreSoap nom = FRegistre.NomType(*type, FInterface.EspaceNoms);
      if (nom.EspaceNoms != AEspace) continue;
      const std::string nomXml = TexteXml(nom.NomXml, true);
      if (type->Kind == tkEnumeration) {
        s += "      <xs:simpleType name=\"" + nomXml + "\">\r\n        <xs:restriction base=\"xs:string\">\r\n";
        for (int64_t i = 0; i <= type->Max - type->Min; ++i)
          s += "          <xs:enumeration value=\"" + TexteXml(type->NomsValeurs[i], true) + "\"/>\r\n";
        s += "        </xs:restriction>\r\n      </xs:simpleType>\r\n";
      } else if (type->Kind == tkRecord) {
        s += "      <xs:complexType name=\"" + nomXml + "\">\r\n        <xs:sequence>\r\n";
        for (int32_t i = 0; i < type->NombreChamps; ++i)
          s += "          <xs:element name=\"" + TexteXml(type->Champs[i].Nom, true) + "\" type=\"" +
               NomQualifie(*type->Champs[i].Type) + "\"/>\r\n";
        s += "        </xs:sequence>\r\n      </xs:complexType>\r\n";
      } else {
        s += "      <xs:complexType name=\"" + nomXml + "\">\r\n        <xs:complexContent>\r\n";
        s += "          <xs:restriction base=\"soapenc:Array\">\r\n            <xs:sequence/>\r\n";
        s += "            <xs:attribute ref=\"soapenc:arrayType\" wsdl:arrayType=\"" +
             NomQualifie(*type->TypeElement) + "[]\"/>\r\n";
        s += "          </xs:restriction>\r\n        </xs:complexContent>\r\n      </xs:complexType>\r\n";
      }
    }
    s += "    </xs:schema>\r\n";
  }

  const TDonneesRegistreSoap& FRegistre;
  const TInterfaceEnregistreeSoap& FInterface;
  const Chaine& FCible;
  std::vector<const TTypeInfo*> FTypes;
  std::vector<Chaine> FEspaces;
};

}  // namespace

std::string EnveloppeFauteSoap(const Chaine& ACode, const Chaine& AMessage) {
  std::string sortie = "<?xml version=\"1.0\" encoding='UTF-8'?>";
  sortie += "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"";
  sortie += U8(cEspaceNomsEnveloppeSoap);
  sortie += "\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>";
  AjouterTexteXml(sortie, ACode, false);
  sortie += "</faultcode><faultstring>";
  AjouterTexteXml(sortie, AMessage, false);
  sortie += "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return sortie;
}

Chaine TRegistreSoap::Wsdl(const TInterfaceSoap& AInterface, const Chaine& AService, const Chaine& AAdresse,
                           const Chaine& ANamespaceCible) const {
  TEcrivainWsdl ecrivain(*FDonnees, FDonnees->InterfaceExigee(AInterface), ANamespaceCible);
  return DepuisUtf8(ecrivain.Ecrire(AService, AAdresse));
}

std::vector<std::pair<TInterfaceSoap, Chaine>> TRegistreSoap::Interfaces() const {
  std::vector<std::pair<TInterfaceSoap, Chaine>> interfaces;
  for (const auto& i : FDonnees->Interfaces) interfaces.emplace_back(i.Interface, i.EspaceNoms);
  return interfaces;
}
