#include "web/XmlLecture.h"

#include "http/HttpChaine.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXi.h"

namespace {

template <class T, class TGetter>
std::optional<T> LireXml(TGetter AGetter) {
  T valeur{};
  if (!AGetter(valeur)) return std::nullopt;
  return valeur;
}

}  // namespace

namespace XmlLecture {

const TXmlUtilitaireProduit& Lecteur() {
  static const TXmlUtilitaireProduit lecteur{};
  return lecteur;
}

std::optional<bool> Boolean(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<bool>([&](bool& AValeur) { return Lecteur().GetBoolean(AValeur, ANoeud, ANom); });
}

std::optional<uint32_t> Cardinal(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<uint32_t>([&](uint32_t& AValeur) { return Lecteur().GetCardinal(AValeur, ANoeud, ANom); });
}

std::optional<int32_t> Integer(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<int32_t>([&](int32_t& AValeur) {
    Chaine texte;
    if (!Lecteur().GetValeur(texte, TypeHttpInteger, ANoeud, ANom)) return false;
    AValeur = _THttpChaine::StringToInteger(texte);
    return true;
  });
}

std::optional<Chaine> String(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<Chaine>([&](Chaine& AValeur) { return Lecteur().GetString(AValeur, ANoeud, ANom); });
}

std::optional<TDateTime> DateTime(const IXMLNode& ANoeud, ChaineVue ANom, bool AAvecHeure) {
  return LireXml<TDateTime>(
      [&](TDateTime& AValeur) { return Lecteur().GetDateTime(AValeur, ANoeud, ANom, AAvecHeure); });
}

std::optional<uint32_t> Genre(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<uint32_t>([&](uint32_t& AValeur) { return Lecteur().GetGenre(AValeur, ANoeud, ANom); });
}

std::optional<uint32_t> Numero(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<uint32_t>(
      [&](uint32_t& AValeur) { return Lecteur().GetCardinalAttribut(AValeur, ANoeud, ANom, u"N"); });
}

std::optional<uint32_t> Position(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<uint32_t>(
      [&](uint32_t& AValeur) { return Lecteur().GetCardinalAttribut(AValeur, ANoeud, ANom, u"P"); });
}

std::optional<Chaine> Libelle(const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<Chaine>([&](Chaine& AValeur) { return Lecteur().GetLibelle(AValeur, ANoeud, ANom); });
}

std::optional<uint32_t> Article(const TXmlUtilitaireXi& AUtilitaire, const IXMLNode& ANoeud, ChaineVue ANom) {
  return LireXml<uint32_t>([&](uint32_t& AValeur) { return AUtilitaire.GetNumeroNoeud(AValeur, ANoeud, ANom); });
}

}  // namespace XmlLecture
