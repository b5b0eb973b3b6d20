#include "shell/SauvegardeurXML.h"

#include <memory>

#include "foundation/XMLUtils.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TSauvegardeur, TObject, nullptr)
MK_DEFINIR_CLASSE(TSauvegardeurXML, TSauvegardeur, nullptr)

namespace {

const char16_t* const kNomsTypes[] = {u"Integer", u"Cardinal",   u"Int64", u"Extended", u"String",
                                      u"Boolean", u"Proprietes", u"Set",   u"Blob",     u"TDateTime"};

const TFormatSettings& FormatPoint() {
  static const TFormatSettings parametres = [] {
    TFormatSettings p = FormatSettingsFrancais();
    p.DecimalSeparator = u'.';
    p.ThousandSeparator = u',';
    return p;
  }();
  return parametres;
}

Chaine TexteReel(long double AValeur) { return FloatToStr(static_cast<double>(AValeur), FormatPoint()); }

Chaine EnHexa(const uint8_t* AOctets, int32_t ATaille) {
  static const char16_t kChiffres[] = u"0123456789ABCDEF";
  Chaine texte;
  texte.reserve(static_cast<size_t>(ATaille) * 2);
  for (int32_t i = 0; i < ATaille; ++i) {
    texte += kChiffres[AOctets[i] >> 4];
    texte += kChiffres[AOctets[i] & 0x0F];
  }
  return texte;
}

int ValeurHexa(Char ACaractere) {
  if (ACaractere >= u'0' && ACaractere <= u'9') return ACaractere - u'0';
  if (ACaractere >= u'A' && ACaractere <= u'F') return ACaractere - u'A' + 10;
  if (ACaractere >= u'a' && ACaractere <= u'f') return ACaractere - u'a' + 10;
  return -1;
}

// Two digits per byte, at most AMax bytes; an odd last digit is ignored.
std::vector<uint8_t> DepuisHexa(const Chaine& ATexte, size_t AMax) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < ATexte.size() && octets.size() < AMax; i += 2) {
    const int fort = ValeurHexa(ATexte[i]);
    const int faible = ValeurHexa(ATexte[i + 1]);
    if (fort < 0 || faible < 0) throw EConvertError(Format(LoadResString(rsValeurHexaInvalide), {ATexte}));
    octets.push_back(static_cast<uint8_t>(fort * 16 + faible));
  }
  return octets;
}

bool LireBooleen(const Chaine& ATexte) {
  int64_t nombre = 0;
  if (TryStrToInt64(ATexte, nombre)) return nombre != 0;
  if (SameText(ATexte, u"True")) return true;
  if (SameText(ATexte, u"False")) return false;
  throw EConvertError(Format(LoadResString(rsValeurBooleenneInvalide), {ATexte}));
}

Chaine Val(const IDOMNode& ANoeud) {
  Chaine valeur;
  ANoeud.LireAttribut(u"val", valeur);
  return valeur;
}

// The text of the element with its line breaks as CR LF.
Chaine TexteCRLF(const IDOMNode& ANoeud) {
  const Chaine texte = ANoeud.Texte();
  Chaine resultat;
  resultat.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == u'\n' && (i == 0 || texte[i - 1] != u'\r')) resultat += u'\r';
    resultat += texte[i];
  }
  return resultat;
}

TValeurProp* LireValeurXml(const IDOMNode& ANoeud) {
  const Chaine nom = ANoeud.NomNoeud();
  if (nom == u"Integer") return new TValeurProp(TypeValeurProp(StrToInt(Val(ANoeud))));
  if (nom == u"Cardinal") return new TValeurProp(TypeValeurProp(static_cast<uint32_t>(StrToInt64(Val(ANoeud)))));
  if (nom == u"Int64") return new TValeurProp(TypeValeurProp(StrToInt64(Val(ANoeud))));
  if (nom == u"Extended")
    return new TValeurProp(TypeValeurProp(static_cast<Extended>(StrToFloat(Val(ANoeud), FormatPoint()))));
  if (nom == u"String") return new TValeurProp(TypeValeurProp(TexteCRLF(ANoeud)));
  if (nom == u"Boolean") return new TValeurProp(TypeValeurProp(LireBooleen(Val(ANoeud))));
  if (nom == u"Set") {
    const std::vector<uint8_t> octets = DepuisHexa(ANoeud.Texte(), 32);
    return TValeurProp::CreateSet(static_cast<int32_t>(octets.size()), octets.data());
  }
  if (nom == u"Blob") {
    const Chaine texte = ANoeud.Texte();
    const std::vector<uint8_t> octets = DepuisHexa(texte, texte.size() / 2);
    return TValeurProp::CreateBlob(octets.data(), static_cast<int32_t>(octets.size()));
  }
  if (nom == u"TDateTime") return new TValeurProp(TypeValeurProp::DateHeure(StrToFloat(Val(ANoeud), FormatPoint())));
  throw EExceptionSauvegardeurXML(Format(LoadResString(rsTagTypeInconnu), {nom}));
}

}  // namespace

int32_t TSauvegardeur::MettreAJour(TProprietes& AReference, TProprietes* AReste) {
  std::unique_ptr<TProprietes> temporaire;
  TProprietes* lu = AReste;
  if (lu == nullptr) {
    temporaire = std::make_unique<TProprietes>();
    lu = temporaire.get();
  }
  lu->Vider();
  const int32_t resultat = Lire(*lu);
  AReference.Update(*lu, AReste != nullptr);
  return resultat;
}

int32_t TSauvegardeurXML::Lire(TProprietes& AProprietes) { return LireXML(AProprietes, FNode); }

void TSauvegardeurXML::Ecrire(const TProprietes& AProprietes) { EcrireXML(AProprietes, FNode); }

int32_t TSauvegardeurXML::LireXML(TProprietes& AProprietes, const IDOMNode& ANode) {
  AProprietes.Vider();
  for (const IDOMNode& enfant : ANode.Enfants()) {
    if (!enfant.EstElement()) continue;
    Chaine nom;
    enfant.LireAttribut(u"nom", nom);
    if (enfant.NomNoeud() == u"Proprietes") {
      auto sousArbre = std::make_unique<TProprietes>();
      LireXML(*sousArbre, enfant);
      AProprietes.SetValeur(nom, TValeurProp::CreateSousArbre(sousArbre.release()), false);
    } else {
      AProprietes.SetValeur(nom, LireValeurXml(enfant), false);
    }
  }
  return 0;
}

void TSauvegardeurXML::EcrireXML(const TProprietes& AProprietes, const IDOMNode& ANode) {
  for (int32_t i = 0; i < AProprietes.NbProprietes(); ++i) {
    Chaine nom;
    TypeValeurProp valeur;
    AProprietes.GetPropNumero(i, nom, valeur);
    IDOMNode element;
    TXMLFormateur::AjouterElement(ANode, Chaine(kNomsTypes[valeur.TypeProp]), element, -1);
    element.EcrireAttribut(u"nom", nom);
    switch (valeur.TypeProp) {
      case tvInteger:
        element.EcrireAttribut(u"val", IntToStr(valeur.VInteger));
        break;
      case tvCardinal:
        element.EcrireAttribut(u"val", UIntToStr(valeur.VCardinal));
        break;
      case tvInt64:
        element.EcrireAttribut(u"val", IntToStr(valeur.VInt64));
        break;
      case tvExtended:
        element.EcrireAttribut(u"val", TexteReel(valeur.VExtended));
        break;
      case tvString:
        element.SetTexte(valeur.AsString());
        break;
      case tvBoolean:
        element.EcrireAttribut(u"val", valeur.VBoolean ? u"-1" : u"0");
        break;
      case tvProprietes:
        if (valeur.VProprietes != nullptr) EcrireXML(*valeur.VProprietes, element);
        break;
      case tvSet:
        element.SetTexte(EnHexa(reinterpret_cast<const uint8_t*>(&valeur.VSet), 32));
        break;
      case tvBlob:
        element.SetTexte(EnHexa(valeur.VBuffer, valeur.VTaille));
        break;
      case tvTDateTime:
        element.EcrireAttribut(u"val", TexteReel(valeur.VTDateTime));
        break;
    }
  }
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes& AReference, const IDOMNode& ANode, TProprietes* AReste) {
  TSauvegardeurXML sauvegardeur(ANode);
  return sauvegardeur.MettreAJour(AReference, AReste);
}
