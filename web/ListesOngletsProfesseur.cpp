#include "web/ListesOngletsProfesseur.h"

#include "base/BaseXiVlm.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/common/Type_GenreRessource.h"
#include "web/HttpRessource.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireXiVlm.h"
#include "web/XmlUtilitaireProduit.h"

namespace {

constexpr uint32_t kGenreDeGroupe = 2;

}  // namespace

void TListesOngletsProfesseur::LireClasses(const IXMLNode& ANoeud, TypeGenreOngletInternet AOnglet,
                                           const TXmlDonnee& AXmlDonnee) {
  TListes& listes = FListes[AOnglet];
  for (const IXMLNode& enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement() || enfant.NomNoeud() != u"Classe") continue;
    uint32_t genre = 0;
    AXmlDonnee.FClasse->GetGenre(genre, enfant, u"");
    uint32_t numero = 0;
    const bool groupe = genre == kGenreDeGroupe;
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

bool TListesOngletsProfesseur::Autorise(const IXMLNode& ARacine, std::optional<TypeGenreOngletInternet> AOnglet,
                                        const TXmlDonnee& AXmlDonnee, TBaseXiVlm& ABase) const {
  const TListes* l = nullptr;
  if (AOnglet) {
    auto listes = FListes.find(*AOnglet);
    if (listes == FListes.end()) listes = FListes.find(Onglet_General_Racine);
    if (listes != FListes.end()) l = &listes->second;
  }
  TXiRelationRessourceEleve& appartenances = *ABase.XiRelationRessourceEleve();
  const auto atteint = [&](TypeHttpRessource AGenre, uint32_t ANumero) {
    if (l == nullptr) return false;
    if (AGenre == HttpRessource_Classe) return l->Classes.contains(ANumero);
    if (AGenre == HttpRessource_Groupe) return l->Groupes.contains(ANumero);
    for (const uint32_t classe : l->Classes)
      if (appartenances.GetElevesDeRessource(classe, TypeGenreRessource::Classe).Contient(ANumero)) return true;
    for (const uint32_t groupe : l->Groupes)
      if (appartenances.GetElevesDeRessource(groupe, TypeGenreRessource::Groupe).Contient(ANumero)) return true;
    return false;
  };
  bool autorise = true;
  PourChaqueLigne(ARacine, AXmlDonnee, [&](TypeHttpRessource AGenre, bool ALue, uint32_t ANumero) {
    if (!ALue || (ANumero != 0 && !atteint(AGenre, ANumero))) autorise = false;
  });
  return autorise;
}

bool TListesOngletsProfesseur::NommeDesLignes(const IXMLNode& ARacine, const TXmlDonnee& AXmlDonnee) {
  bool nomme = false;
  PourChaqueLigne(ARacine, AXmlDonnee, [&](TypeHttpRessource, bool ALue, uint32_t ANumero) {
    if (!ALue || ANumero != 0) nomme = true;
  });
  return nomme;
}

void TListesOngletsProfesseur::PourChaqueLigne(
    const IXMLNode& ARacine, const TXmlDonnee& AXmlDonnee,
    const std::function<void(TypeHttpRessource, bool, uint32_t)>& AFaire) {
  const auto lire = [&](TypeHttpRessource AGenre, const IXMLNode& ANoeud) {
    const TXmlUtilitaireXiVlm* utilitaire =
        AGenre == HttpRessource_Classe
            ? static_cast<const TXmlUtilitaireXiVlm*>(AXmlDonnee.FClasse)
            : AGenre == HttpRessource_Groupe ? static_cast<const TXmlUtilitaireXiVlm*>(AXmlDonnee.FGroupe)
                                              : static_cast<const TXmlUtilitaireXiVlm*>(AXmlDonnee.FEleve);
    uint32_t numero = 0;
    const bool lue = utilitaire->GetNumeroNoeud(numero, ANoeud, u"");
    AFaire(AGenre, lue, numero);
  };
  for (const IXMLNode& enfant : ARacine.Enfants()) {
    if (!enfant.EstElement()) continue;
    const Chaine nom = enfant.NomNoeud();
    if (nom == u"Classe") {
      lire(HttpRessource_Classe, enfant);
    } else if (nom == u"Groupe") {
      lire(HttpRessource_Groupe, enfant);
    } else if (nom == u"Eleve") {
      lire(HttpRessource_Eleve, enfant);
      for (const IXMLNode& eleve : enfant.Enfants())
        if (eleve.EstElement() && eleve.NomNoeud() == u"Eleve") lire(HttpRessource_Eleve, eleve);
    } else if (nom == u"Ressource") {
      uint32_t genre = 0;
      AXmlDonnee.FClasse->GetGenre(genre, enfant, u"");
      if (genre == HttpRessource_Classe || genre == HttpRessource_Groupe || genre == HttpRessource_Eleve)
        lire(static_cast<TypeHttpRessource>(genre), enfant);
    }
  }
}
