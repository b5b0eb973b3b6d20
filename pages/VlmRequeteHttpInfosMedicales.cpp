#include "pages/VlmRequeteHttpInfosMedicales.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmDossierMedical.h"
#include "domain/VlmInfoMedicale.h"
#include "domain/VlmRelationDossierInfoMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpInfosMedicales, TRequeteHttpConsultation, nullptr)

void TRequeteHttpInfosMedicales::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t numero = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  TypeEleve eleve;
  if (numero == 0 || !FBaseXiVlm->XiEleve()->TryLireArticle(numero, eleve)) return;
  const uint32_t dossier = eleve.NumeroDossierMedical;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerString(AParametres.Noeud, u"NomMedecin", VlmDossierMedical::NomMedecin(dossier));
  produit.CreerString(AParametres.Noeud, u"TelephoneMedecin", VlmDossierMedical::TelephoneMedecin(dossier));
  produit.CreerString(AParametres.Noeud, u"Commentaire", VlmDossierMedical::CommentaireParent(dossier, true));
  TXiRegimeEleve* regimes = FBaseXiVlm->XiRegimeEleve();
  const uint32_t regime = eleve.ScolariteActive.NumeroRegimeEleve;
  produit.CreerBoolean(AParametres.Noeud, u"MangeALaCantine",
                       regimes->EstRegimeAvecRepas(regime, RepasMidi) || regimes->EstRegimeAvecRepas(regime, RepasSoir));

  const auto ajouterListe = [&](ChaineVue AListe, ChaineVue AElement, const TypeListeCardinal& AInfos) {
    const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, AListe, -1, u"");
    for (int32_t i = 0; i < AInfos.Count(); ++i) {
      const uint32_t info = AInfos.Element(i);
      const IXMLNode noeud = FXmlDonnee->FInfoMedicale->CreerNoeud(liste, AElement, info, -1, u"", false, true);
      produit.CreerBoolean(noeud, u"Actif", VlmRelationDossierInfoMedical::ExisteRelation(dossier, info));
    }
  };
  ajouterListe(u"Allergies", u"Allergie", VlmInfoMedicale::ListeAllergies());
  ajouterListe(u"Restrictions", u"Restriction", VlmInfoMedicale::ListeRestrictions());
}
