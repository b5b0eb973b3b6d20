#include "http/CompresseurHttp.h"

#include "http/MkConnexionHttp.h"
#include "platform/Chaines.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"

MK_DEFINIR_CLASSE(TCompresseurHttp, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TZCompresseurHttp, TCompresseurHttp, nullptr)

namespace {

// A delimited text split as a string list reads it: leading blanks skipped,
// an item ends at the delimiter or at any character up to the blank, an
// item that opens with a double quote runs to its closing quote (doubled
// quotes inside give one), blanks after an item are skipped, and a
// delimiter that ends the text adds one empty item.
std::vector<Chaine> DecouperDelimite(ChaineVue ATexte, Char ADelimiteur) {
  std::vector<Chaine> items;
  size_t p = 0;
  const size_t n = ATexte.size();
  auto blanc = [&](size_t i) { return i < n && ATexte[i] >= 1 && ATexte[i] <= u' '; };
  while (blanc(p)) ++p;
  while (p < n && ATexte[p] != 0) {
    Chaine item;
    if (ATexte[p] == u'"') {
      ++p;
      while (p < n) {
        if (ATexte[p] == u'"') {
          if (p + 1 < n && ATexte[p + 1] == u'"') {
            item += u'"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += ATexte[p++];
      }
    } else {
      const size_t debut = p;
      while (p < n && ATexte[p] > u' ' && ATexte[p] != ADelimiteur) ++p;
      item.assign(ATexte.substr(debut, p - debut));
    }
    items.push_back(std::move(item));
    while (blanc(p)) ++p;
    if (p < n && ATexte[p] == ADelimiteur) {
      if (p + 1 >= n) items.emplace_back();
      do ++p;
      while (blanc(p));
    }
  }
  return items;
}

// Weights are written with "." whatever the program's settings; built once,
// not for every request.
const TFormatSettings& ParametresPoidsHttp() {
  static const TFormatSettings kParametres = [] {
    TFormatSettings parametres = FormatSettingsFrancais();
    parametres.DecimalSeparator = u'.';
    return parametres;
  }();
  return kParametres;
}

}  // namespace

std::unique_ptr<TListeFormatsCompressionHttp> TListeFormatsCompressionHttp::Lire(const Chaine& AAcceptEncoding) {
  auto liste = std::make_unique<TListeFormatsCompressionHttp>();
  double plusPetit = 1.0;
  bool identiteOuTout = false;
  for (const Chaine& item : DecouperDelimite(Trim(AAcceptEncoding), u',')) {
    const std::vector<Chaine> parties = DecouperDelimite(item, u';');
    if (parties.empty()) continue;
    const Chaine nom = Trim(parties[0]);
    double poids = 1.0;
    if (parties.size() == 2) {
      const std::vector<Chaine> q = DecouperDelimite(parties[1], u'=');
      if (q.size() == 2 && SameText(Trim(q[0]), u"q") && !TryStrToFloat(q[1], poids, ParametresPoidsHttp()))
        poids = 1.0;
    }
    liste->Ajouter(nom, poids);
    if (poids > 0 && poids < 1.0 && poids < plusPetit) plusPetit = poids;
    if (SameText(nom, u"identity") || nom == u"*") identiteOuTout = true;
  }
  if (!identiteOuTout) liste->Ajouter(u"identity", plusPetit / 2);
  return liste;
}

void TListeFormatsCompressionHttp::Ajouter(const Chaine& ANom, double APoids) {
  auto place = FFormats.begin();
  while (place != FFormats.end() && place->FPoids >= APoids) ++place;
  FFormats.insert(place, TFormatCompressionHttp{ANom, APoids});
}

bool TListeFormatsCompressionHttp::Contient(ChaineVue ANom) const {
  for (const TFormatCompressionHttp& format : FFormats)
    if (SameText(format.FNom, ANom)) return true;
  return false;
}

bool TCompresseurHttp::AccepteFormat(const Chaine&, const Chaine&) { return false; }

bool TCompresseurHttp::AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, const Chaine& AUserAgent) {
  for (size_t i = 0; i < AFormats.Nombre(); ++i) {
    const Chaine& nom = AFormats.Element(i).FNom;
    if (nom != u"*" && AccepteFormat(nom, AUserAgent)) return false;
  }
  return true;
}

bool TCompresseurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCompresseurHttp, ICompresseurHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TZCompresseurHttp::AccepteFormat(const Chaine& AFormat, const Chaine& AUserAgent) {
  const Chaine u = LowerCase(AUserAgent);
  auto contient = [&u](ChaineVue ACle) { return u.find(ACle) != Chaine::npos; };
  if (contient(u"msie") && contient(u"msie 6.0")) return false;
  if (contient(u"safari") && contient(u"version/4")) return false;
  return SameText(AFormat, u"deflate") || AFormat == u"*";
}

void TZCompresseurHttp::CompresserOctets(std::vector<uint8_t>& AOctets) {
  AOctets = CompresserDeflateBrut(AOctets.data(), AOctets.size());
}

void TZCompresseurHttp::CompresserTexte(Chaine& ATexte) {
  std::vector<uint8_t> octets;
  octets.reserve(ATexte.size() * 2);
  for (Char c : ATexte) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  CompresserOctets(octets);
  if (octets.size() % 2 != 0) octets.push_back(0);
  ATexte.assign(octets.size() / 2, u'\0');
  for (size_t i = 0; i < ATexte.size(); ++i)
    ATexte[i] = static_cast<Char>(octets[2 * i] | (octets[2 * i + 1] << 8));
}

TGestionnaireCompresseursHttp::~TGestionnaireCompresseursHttp() { Vider(); }

void TGestionnaireCompresseursHttp::AjouterCompresseur(const IPtr<ICompresseurHttp>& ACompresseur) {
  FCompresseurs.push_back(ACompresseur);
}

void TGestionnaireCompresseursHttp::Vider() { FCompresseurs.clear(); }

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie,
                                                     bool& ACompresse, Chaine& AFormat, TMkConnexionHttp& AConnexion) {
  return CompresserStream(AEntree, ASortie, ACompresse, AFormat, AConnexion, Chaine(), std::string());
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie,
                                                     bool& ACompresse, Chaine& AFormat, TMkConnexionHttp& AConnexion,
                                                     const Chaine& ACle, const std::string& AValidateur) {
  return CompresserStream(AEntree, ASortie, ACompresse, AFormat, AConnexion.FormatsAcceptes(), AConnexion.UserAgent,
                          ACle, AValidateur);
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie,
                                                     bool& ACompresse, Chaine& AFormat,
                                                     const TListeFormatsCompressionHttp& AFormats,
                                                     const Chaine& AUserAgent) {
  return CompresserStream(AEntree, ASortie, ACompresse, AFormat, AFormats, AUserAgent, Chaine(), std::string());
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie,
                                                     bool& ACompresse, Chaine& AFormat,
                                                     const TListeFormatsCompressionHttp& AFormats,
                                                     const Chaine& AUserAgent, const Chaine& ACle,
                                                     const std::string& AValidateur) {
  TOctetsPartages octets;
  const bool resultat =
      PreparerCorps(AEntree, nullptr, AFormats, AUserAgent, ACle, AValidateur, octets, ACompresse, AFormat);
  ASortie = std::make_unique<TMemoryStream>();
  if (octets && !octets->empty()) ASortie->WriteBuffer(octets->data(), static_cast<int32_t>(octets->size()));
  return resultat;
}

TOctetsPartages TGestionnaireCompresseursHttp::CorpsGarde(ChaineVue ACle, std::string_view AValidateur) {
  return Cache.Chercher(ACle, u"identity", AValidateur);
}

bool TGestionnaireCompresseursHttp::PreparerCorps(TStream& AEntree, TOctetsPartages AOctets,
                                                  const TListeFormatsCompressionHttp& AFormats,
                                                  const Chaine& AUserAgent, const Chaine& ACle,
                                                  const std::string& AValidateur, TOctetsPartages& ASortie,
                                                  bool& ACompresse, Chaine& AFormat) {
  ASortie.reset();
  ACompresse = false;
  AFormat.clear();
  auto lire = [&AEntree]() {
    std::vector<uint8_t> lus(static_cast<size_t>(AEntree.GetSize()));
    AEntree.SetPosition(0);
    if (!lus.empty()) AEntree.ReadBuffer(lus.data(), static_cast<int32_t>(lus.size()));
    return lus;
  };
  // A body with a key is read once while it stays as it is: its bytes are
  // kept beside its compressed forms, and the stream is not read again.
  const bool garde = !ACle.empty();
  if (garde) {
    TOctetsPartages identite = Cache.Chercher(ACle, u"identity", AValidateur);
    if (!identite) identite = Cache.Garder(ACle, u"identity", AValidateur, AOctets ? *AOctets : lire());
    AOctets = std::move(identite);
  }
  if (AOctets ? AOctets->empty() : AEntree.GetSize() == 0) return true;
  auto brut = [&]() { return AOctets ? AOctets : std::make_shared<const std::vector<uint8_t>>(lire()); };
  const bool identitePresente = AFormats.Contient(u"identity");
  for (size_t i = 0; i < AFormats.Nombre(); ++i) {
    const TFormatCompressionHttp& format = AFormats.Element(i);
    if (format.FPoids <= 0) continue;
    if (SameText(format.FNom, u"identity")) {
      ASortie = brut();
      return true;
    }
    const bool tout = format.FNom == u"*";
    for (const IPtr<ICompresseurHttp>& compresseur : FCompresseurs) {
      const bool applique = FActif && (tout ? compresseur->AccepteToutFormat(AFormats, AUserAgent)
                                            : compresseur->AccepteFormat(format.FNom, AUserAgent));
      if (applique) {
        // The form depends on the bytes and the coding only, not on the
        // name the client gave it.
        const Chaine produit = compresseur->FormatProduit();
        ASortie = garde ? Cache.Chercher(ACle, produit, AValidateur) : nullptr;
        if (!ASortie) {
          std::vector<uint8_t> octets = AOctets ? *AOctets : lire();
          compresseur->CompresserOctets(octets);
          ASortie = garde ? Cache.Garder(ACle, produit, AValidateur, std::move(octets))
                          : std::make_shared<const std::vector<uint8_t>>(std::move(octets));
        }
        ACompresse = true;
        AFormat = tout ? produit : format.FNom;
        return true;
      }
      if (tout && !identitePresente) {
        ASortie = brut();
        return true;
      }
    }
  }
  return false;
}
