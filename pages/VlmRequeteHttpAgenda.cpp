#include "pages/VlmRequeteHttpAgenda.h"

#include <algorithm>
#include <cmath>

#include "base/BaseXiVlm.h"
#include "foundation/Domaine.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmInternetEvenement.h"
#include "pages/VlmUtilitaireHttpActualites.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpAgenda, TRequeteHttpConsultation, nullptr)

namespace {

// The documents of an event are shown as files (G 1).
constexpr int32_t cGenrePieceJointeFichier = 1;

// 1 + the whole weeks from the first day of the year's first week.
int64_t SemaineDeDateAgenda(TDateTime APremierJour, TDateTime ADate) {
  return 1 + static_cast<int64_t>(std::floor((std::floor(ADate) - APremierJour) / 7));
}

}  // namespace

void TRequeteHttpAgenda::Traiter(TypeParametresHttpConsultation& AParametres) {
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  const uint32_t semaine = XmlLecture::Cardinal(AParametres.NoeudParametres, u"NumeroSemaine").value_or(0);
  const TDateTime premierJour = annee->GetPremiereDateGrille();
  const TDateTime debutSemaine = premierJour + 7.0 * (static_cast<double>(semaine) - 1);
  const TDateTime finSemaine = debutSemaine + 6;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  TXiInternetEvenement* evenements = FBaseXiVlm->XiInternetEvenement();
  TXiInternetRelationEvenementDocJointEtablissement* liens =
      FBaseXiVlm->XiInternetRelationEvenementDocJointEtablissement();

  const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"ListeEvenements", -1, u"");
  TypeDomaine presence;
  const TypeListeCardinal numeros = EvenementsDeLUtilisateur(AParametres);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeInternetEvenement evenement;
    evenements->LireArticle(numero, evenement);
    if (!evenement.Publie) continue;
    const TDateTime jourDebut = std::floor(evenement.DateDeDebut);
    const TDateTime jourFin = std::floor(evenement.DateDeFin);
    const int64_t premiere = std::max<int64_t>(SemaineDeDateAgenda(premierJour, jourDebut), 1);
    const int64_t derniere = std::min<int64_t>(SemaineDeDateAgenda(premierJour, jourFin), 52);
    if (premiere <= derniere) {
      TypeDomaine semaines;
      semaines.InclurePlage(static_cast<uint8_t>(premiere), static_cast<uint8_t>(derniere));
      presence = presence + semaines * annee->GetDomaineAnnee();
    }
    if (jourDebut > jourFin) continue;
    const bool toucheLaSemaine = (jourDebut >= debutSemaine && jourDebut <= finSemaine) ||
                                 (jourFin >= debutSemaine && jourFin <= finSemaine) ||
                                 (jourDebut <= debutSemaine && jourFin >= debutSemaine) ||
                                 (jourDebut <= finSemaine && jourFin >= finSemaine);
    if (!toucheLaSemaine) continue;
    TDateTime debut = jourDebut;
    TDateTime fin = jourFin;
    if (!evenement.SansHoraire) {
      debut += evenement.HeureDeDebut - std::floor(evenement.HeureDeDebut);
      fin += evenement.HeureDeFin - std::floor(evenement.HeureDeFin);
    }
    debut = std::max(debut, debutSemaine);
    fin = std::min(fin, finSemaine);

    const IXMLNode noeud =
        FXmlDonnee->FInternetEvenement->CreerNoeud(liste, u"Evenement", numero, -1, u"", false, true);
    produit.CreerDateTime(noeud, u"DateDebut", debut, true);
    produit.CreerDateTime(noeud, u"DateFin", fin, true);
    produit.CreerString(noeud, u"Periode", TInternetEvenement::StrPeriode(evenement));
    produit.CreerString(noeud, u"Commentaire", evenement.Commentaire);
    produit.CreerColor(noeud, u"CouleurCellule", evenement.Couleur);
    produit.CreerColor(noeud, u"CouleurTexte", VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(evenement.Couleur));
    produit.CreerBoolean(noeud, u"DepasseDebSemaine", jourDebut < debutSemaine);
    produit.CreerBoolean(noeud, u"DepasseFinSemaine", jourFin > finSemaine);
    const TypeListeCardinal relations = liens->NumerosRelationsDEvenement(numero);
    for (int32_t j = 0; j < relations.Count(); ++j) {
      TypeInternetRelationEvenementDocJointEtablissement lien;
      TypeDocJointEtablissement document;
      if (!liens->TryLireArticle(relations.Element(j), lien) ||
          !FBaseXiVlm->XiDocJointEtablissement()->TryLireArticle(lien.NumeroDocJointEtablissement, document) ||
          document.LienExterne.NatureDocument != DJ_Fichier)
        continue;
      const IXMLNode piece = FXmlDonnee->FDocJointEtablissement->CreerNoeud(
          noeud, u"PieceJointe", lien.NumeroDocJointEtablissement, cGenrePieceJointeFichier, u"", false, true);
      produit.CreerString(piece, u"Url",
                          VlmUtilitaireHttpActualites::UrlFichierExterne(*FUtilitaires->UtilitaireDivers(), AParametres,
                                                                         document.LienExterne.NumeroFichierExterne));
    }
  }
  produit.CreerDomaine(AParametres.Noeud, u"DomaineDePresence", presence);
}

TypeListeCardinal TRequeteHttpAgenda::EvenementsDeLUtilisateur(const TypeParametresHttpConsultation& AParametres) const {
  TypeListeCardinal resultat;
  TXiInternetRelationEvenementPublic* relations = FBaseXiVlm->XiInternetRelationEvenementPublic();
  const auto ajouter = [&](uint32_t APublic, TypeGenreInternetPublic AGenre, const TypeGenreInternetPublic* AAudience) {
    for (const uint32_t numero : relations->NumerosEvenementsDePublic(APublic, AGenre)) {
      if (resultat.Contient(numero)) continue;
      if (AAudience != nullptr) {
        TypeInternetEvenement evenement;
        if (!FBaseXiVlm->XiInternetEvenement()->TryLireArticle(numero, evenement) ||
            !evenement.ListePublics.Contient(*AAudience))
          continue;
      }
      resultat.Ajouter(numero);
    }
  };
  const TypeGenreInternetPublic audience = TTypeGenreEspace::GetPublicDEspace(AParametres.GenreEspace);
  switch (AParametres.GenreEspace) {
    case Espace_Professeur:
    case Espace_Academie:
    case Espace_Etablissement:
      ajouter(AParametres.NumeroUtilisateur, audience, nullptr);
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
      VlmUtilitaireHttpActualites::VisiterClassesEtGroupesDEleve(
          *FBaseXiVlm, AParametres.NumeroMembre,
          [&](TypeGenreInternetPublic AGenre, uint32_t ARessource) { ajouter(ARessource, AGenre, &audience); });
      break;
    default:
      break;
  }
  return resultat;
}
