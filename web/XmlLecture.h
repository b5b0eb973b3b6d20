#pragma once
// The values of a request's XML as std::optional: a value is there when its
// node was read, empty otherwise. The two families of getters answer in
// opposite conventions (TXmlUtilitaire: true when read; TXmlDonnees and
// TXmlDonneesProduit: FALSE when read); code that reads through these
// functions never has to remember which.
//
// A node that exists but lacks the attribute, or holds a typed value of
// another type, reads as the neutral value (0, '', false); a missing node,
// or a text that does not decode, reads as nothing. Main thread only.
#include <cstdint>
#include <optional>

#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"

class TXmlUtilitaireProduit;
class TXmlUtilitaireXi;

namespace XmlLecture {

// The builders and getters of typed values keep no state: this one instance
// serves every caller without an XML context.
const TXmlUtilitaireProduit& Lecteur();

// Typed values (attribute T and one text child).
std::optional<bool> Boolean(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<uint32_t> Cardinal(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<int32_t> Integer(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<Chaine> String(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<TDateTime> DateTime(const IXMLNode& ANoeud, ChaineVue ANom, bool AAvecHeure);
// Attributes of category nodes: G, N, P (unsigned), L (line breaks as CR LF).
std::optional<uint32_t> Genre(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<uint32_t> Numero(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<uint32_t> Position(const IXMLNode& ANoeud, ChaineVue ANom);
std::optional<Chaine> Libelle(const IXMLNode& ANoeud, ChaineVue ANom);
// The article of an article node's ident, in the utility's table: 0 for a
// node without N or with N="0"; nothing for a missing node or an ident that
// no live article holds.
std::optional<uint32_t> Article(const TXmlUtilitaireXi& AUtilitaire, const IXMLNode& ANoeud, ChaineVue ANom);

}  // namespace XmlLecture
