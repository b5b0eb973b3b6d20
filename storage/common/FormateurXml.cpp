#include "storage/common/FormateurXml.h"

#include <string>

#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/common/RessourcesStockage.h"

MK_DEFINIR_CLASSE(TFormateurXml, TCustomFormateurTexte, nullptr)

TFormateurXml::TFormateurXml(TStream* AFlux, const Chaine& ANom)
    : TCustomFormateurTexte(TEncoding::UTF8(), nullptr, u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", false,
                            AFlux, true),
      FNom(ANom) {}

int32_t TFormateurXml::BeginWriteSection(ChaineVue ANom) {
  Chaine balise(u"<");
  balise.append(ANom);
  balise.append(u">");
  const int32_t resultat = EcrireBrut(balise);
  FElementsOuverts.emplace_back(ANom);
  return resultat;
}

int32_t TFormateurXml::EndWriteSection() {
  if (FElementsOuverts.empty()) throw Exception(LoadResString(rsStockageBalisesXmlDiscordantes));
  Chaine balise(u"</");
  balise.append(FElementsOuverts.back());
  balise.append(u">");
  FElementsOuverts.pop_back();
  return EcrireBrut(balise);
}

int32_t TFormateurXml::WriteString(ChaineVue AValeur) {
  Chaine texte;
  texte.reserve(AValeur.size());
  for (const char16_t c : AValeur) {
    switch (c) {
      case u'&': texte.append(u"&amp;"); break;
      case u'<': texte.append(u"&lt;"); break;
      case u'>': texte.append(u"&gt;"); break;
      default: texte.push_back(c);
    }
  }
  return EcrireBrut(texte);
}

void TFormateurXml::PreparerLecture() {
  if (FLectureCommencee) return;
  FLectureCommencee = true;
  TStream* flux = GetStream();
  const int64_t taille = flux->GetSize() - flux->GetPosition();
  std::string octets(static_cast<size_t>(taille > 0 ? taille : 0), '\0');
  if (!octets.empty() && flux->Read(octets.data(), static_cast<int32_t>(octets.size())) !=
                             static_cast<int32_t>(octets.size()))
    throw Exception(LoadResString(rsStockageXmlMalForme));
  FDocument = TDocumentXml::Creer();
  try {
    FDocument.ChargerOctets(octets, true);
  } catch (const EXMLDocError&) {
    throw Exception(LoadResString(rsStockageXmlMalForme));
  }
  FNoeuds = FDocument.Noeud().SelectionnerNoeuds(u"//*|//text()");
  FPosition = 0;
}

int32_t TFormateurXml::BeginReadSection(ChaineVue ANom) {
  PreparerLecture();
  if (FPosition >= FNoeuds.size() || !FNoeuds[FPosition].EstElement() || FNoeuds[FPosition].NomNoeud() != ANom)
    throw Exception(LoadResString(rsStockageTypeNoeudInattendu));
  ++FPosition;
  return 0;
}

int32_t TFormateurXml::EndReadSection() { return 0; }

int32_t TFormateurXml::LireBrut(Chaine& AText) {
  PreparerLecture();
  AText.clear();
  if (FPosition < FNoeuds.size() && FNoeuds[FPosition].TypeNoeud() == TEXT_NODE) {
    AText = FNoeuds[FPosition].ValeurNoeud();
    ++FPosition;
  }
  return static_cast<int32_t>(AText.size());
}
