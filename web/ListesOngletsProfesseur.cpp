#include "web/ListesOngletsProfesseur.h"

#include "base/BaseXiVlm.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/Type_GenreRessource.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

namespace {

constexpr uint32_t kGenreGroupe = 2;

}  // namespace

void TListesOngletsProfesseur::LireClasses(const IXMLNode& ANoeud, TypeGenreOngletInternet AOnglet,
                                           const TXmlDonnee& AXmlDonnee) {
  TListes& listes = FListes[AOnglet];
  for (const IXMLNode& enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement() || enfant.NomNoeud() != u"Classe") continue;
    uint32_t genre = 0;
    AXmlDonnee.FClasse->GetGenre(genre, enfant, u"");
    uint32_t numero = 0;
    const bool groupe = genre == kGenreGroupe;
    const TXmlUtilitaireXiVlm* utilitaire = groupe ? static_cast<TXmlUtilitaireXiVlm*>(AXmlDonnee.FGroupe)
                                                   : static_cast<TXmlUtilitaireXiVlm*>(AXmlDonnee.FClasse);
    if (!utilitaire->GetNumeroNoeud(numero, enfant, u"") || numero == 0) continue;
    (groupe ? listes.Groupes : listes.Classes).insert(numero);
  }
}

void TListesOngletsProfesseur::Lire(const IXMLNode& ANoeud, const TXmlDonnee& AXmlDonnee) {
  FListes.clear();
  if (!ANoeud) return;
  // The general list stands directly under the node.
  LireClasses(ANoeud, Onglet_General_Racine, AXmlDonnee);
  const TXmlUtilitaireProduit utilitaire;
  for (const IXMLNode& enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement() || enfant.NomNoeud() != u"Onglet") continue;
    uint32_t onglet = 0;
    utilitaire.GetGenre(onglet, enfant, u"");
    if (onglet > Onglet_Affectation_Progression) continue;
    const auto genre = static_cast<TypeGenreOngletInternet>(onglet);
    LireClasses(enfant, genre, AXmlDonnee);
    for (const IXMLNode& pilier : enfant.Enfants())
      if (pilier.EstElement() && pilier.NomNoeud() == u"Pilier") LireClasses(pilier, genre, AXmlDonnee);
  }
}

bool TListesOngletsProfesseur::Autorise(const IXMLNode& ARacine, TypeGenreOngletInternet AOnglet,
                                        const TXmlDonnee& AXmlDonnee, TBaseXiVlm& ABase) const {
  const auto listes = FListes.find(AOnglet);
  if (listes == FListes.end()) return true;
  const TListes& l = listes->second;
  for (const IXMLNode& enfant : ARacine.Enfants()) {
    if (!enfant.EstElement()) continue;
    const Chaine nom = enfant.NomNoeud();
    uint32_t numero = 0;
    if (nom == u"Classe") {
      uint32_t genre = 0;
      AXmlDonnee.FClasse->GetGenre(genre, enfant, u"");
      if (genre == kGenreGroupe) {
        if (!AXmlDonnee.FGroupe->GetNumeroNoeud(numero, enfant, u"") || !l.Groupes.contains(numero)) return false;
      } else if (!AXmlDonnee.FClasse->GetNumeroNoeud(numero, enfant, u"") || !l.Classes.contains(numero)) {
        return false;
      }
    } else if (nom == u"Groupe") {
      if (!AXmlDonnee.FGroupe->GetNumeroNoeud(numero, enfant, u"") || !l.Groupes.contains(numero)) return false;
    } else if (nom == u"Eleve") {
      if (!AXmlDonnee.FEleve->GetNumeroNoeud(numero, enfant, u"")) return false;
      if (numero == 0) continue;
      TXiRelationRessourceEleve& appartenances = *ABase.XiRelationRessourceEleve();
      bool atteint = false;
      for (const uint32_t classe : l.Classes)
        if ((atteint = appartenances.GetElevesDeRessource(classe, TypeGenreRessource::Classe).Contient(numero))) break;
      if (!atteint)
        for (const uint32_t groupe : l.Groupes)
          if ((atteint = appartenances.GetElevesDeRessource(groupe, TypeGenreRessource::Groupe).Contient(numero)))
            break;
      if (!atteint) return false;
    }
  }
  return true;
}
