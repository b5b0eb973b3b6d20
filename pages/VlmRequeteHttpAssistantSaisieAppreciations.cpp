#include "pages/VlmRequeteHttpAssistantSaisieAppreciations.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmFamilleGenerique.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpAssistantSaisieAppreciations, TRequeteHttpConsultation, nullptr)

namespace {

using TGenre = TypeGenreFamilleGenerique;

// The kinds of canned appreciations a tab offers, ascending.
std::vector<TGenre> GenresDOnglet(TypeGenreOngletInternet AOnglet) {
  switch (AOnglet) {
    case Onglet_Releve:
    case Onglet_Saisie_AppreciationsBulletin:
    case Onglet_Saisie_AppreciationsReleve:
      return {TGenre::Comportement, TGenre::Progression, TGenre::Conseil};
    case Onglet_Bulletin:
      return {TGenre::Comportement, TGenre::Progression, TGenre::Conseil, TGenre::Assiduite, TGenre::Autonomie,
              TGenre::Globale, TGenre::Demande, TGenre::Avis, TGenre::Decision, TGenre::CPE};
    case Onglet_Saisie_AppreciationsGenerales:
      return {TGenre::Assiduite, TGenre::Autonomie, TGenre::Globale, TGenre::Demande,
              TGenre::Avis, TGenre::Decision, TGenre::CPE};
    case Onglet_FicheBrevet:
    case Onglet_Saisie_AppreciationsBrevet_ParDiscipline:
    case Onglet_FicheScolaire:
      return {TGenre::FG_Annuelle};
    default:
      return {};
  }
}

}  // namespace

void TRequeteHttpAssistantSaisieAppreciations::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"ListeTypesAppreciations", -1, u"");
  const uint32_t professeur = AParametres.NumeroUtilisateur;
  TXiFamilleGenerique* familles = FBaseXiVlm->XiFamilleGenerique();
  TXiAppreciationGenerique* textes = FBaseXiVlm->XiAppreciationGenerique();
  for (const TGenre genre : GenresDOnglet(AParametres.Onglet)) {
    const IXMLNode type = produit.CreerNoeud(liste, u"TypeAppreciation", static_cast<int32_t>(genre), u"");
    TypeListeCardinal numeros;
    TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(static_cast<uint8_t>(genre), professeur, numeros, true);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const uint32_t numero = numeros.Element(i);
      TypeFamilleGenerique famille;
      if (!familles->TryLireArticle(numero, famille)) continue;
      const IXMLNode categorie =
          FXmlDonnee->FFamilleGenerique->CreerNoeud(type, u"Categorie", numero, -1, u"", false, true);
      if (famille.NumeroProfesseur == 0) categorie.EcrireAttribut(u"A", u"1");
      TCardinalDynArray numerosTextes;
      textes->NumerosAppreciationsDeFamilleEtProfesseur(numero, professeur, true, numerosTextes);
      for (int32_t j = 0; j < numerosTextes.Length(); ++j) {
        const uint32_t numeroTexte = numerosTextes[j];
        TypeAppreciationGenerique texte;
        if (!textes->TryLireArticle(numeroTexte, texte)) continue;
        const IXMLNode noeud = FXmlDonnee->FAppreciationGenerique->CreerNoeud(categorie, u"AppreciationGenerique",
                                                                            numeroTexte, -1, u"", false, true);
        if (texte.NumeroProfesseur == 0) noeud.EcrireAttribut(u"A", u"1");
      }
    }
  }
}
