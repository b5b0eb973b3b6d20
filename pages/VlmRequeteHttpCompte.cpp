#include "pages/VlmRequeteHttpCompte.h"

#include "web/TypeGenreEspace.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpCompte, TRequeteHttpConsultation, nullptr)

void TRequeteHttpCompte::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  switch (AParametres.GenreEspace) {
    case Espace_Professeur:
      produit.CreerNoeud(AParametres.Noeud, u"Compte", 0, u"");
      produit.CreerNoeud(AParametres.Noeud, u"Compte", 1, u"");
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Espace_Academie:
    case Espace_Etablissement:
      produit.CreerNoeud(AParametres.Noeud, u"Compte", 0, u"");
      break;
    default:
      break;
  }
}
