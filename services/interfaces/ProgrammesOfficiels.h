#pragma once
// The official programmes file ("Programmes.xml" beside the program): one
// reading for whoever answers the programmes' questions (the progression
// folders' service, the simulated main server). The file is read as any XML
// from outside (no network, no entity, no DTD) and without its blank text
// nodes: only the elements and their attributes count. Levels and subjects
// are found by comparing their "Libelle" attribute exactly with the label
// asked, never by writing the label into a path: a label holding a quote
// neither breaks nor widens the selection. Main thread only.
//   <PROGRAMMES>
//     <NIVEAU Libelle="6ème">
//       <MATIERE Libelle="Mathématiques" TitreProgramme="Mathématiques, cycle 3">
//         chapters > parts > notions (Libelle, Descriptif) > sub-notions
#include <vector>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "services/interfaces/Types_ServiceTrv_DossierProgression.h"

namespace ProgrammesOfficiels {

inline constexpr char16_t cNomFichier[] = u"Programmes.xml";

// The programmes file in the running program's folder.
Chaine FichierDuProgramme();
// The file's document; nil when it is missing, unreadable or malformed.
TDocumentXml Charger(const Chaine& AFichier);
// The "Libelle" of every level of the document, in file order (an empty
// text for a level without one).
std::vector<Chaine> LibellesNiveaux(const TDocumentXml& ADocument);
// The subjects of the levels labelled ANiveau, in file order.
std::vector<TNoeudXml> Matieres(const TDocumentXml& ADocument, const Chaine& ANiveau);
// Each with its "Libelle" and "TitreProgramme" (empty when absent).
TStringMatiereProgrammeDynArray ListeMatieres(const TDocumentXml& ADocument, const Chaine& ANiveau);
// The first subject labelled AMatiere of a level labelled ANiveau; nil when
// none.
TNoeudXml Matiere(const TDocumentXml& ADocument, const Chaine& ANiveau, const Chaine& AMatiere);
// The child elements of a node, in order (comments and texts left out).
std::vector<TNoeudXml> Enfants(const TNoeudXml& ANoeud);
// The attribute's value; EXMLDocError naming the attribute and the node
// when the node has none.
Chaine AttributExige(const TNoeudXml& ANoeud, ChaineVue ANom);
// A description as the lesson book shows it: each line break (CR LF, CR
// or LF) becomes "<br/>".
Chaine DescriptifEnHtml(const Chaine& ADescriptif);

}  // namespace ProgrammesOfficiels
