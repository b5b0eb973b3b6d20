#include "pages/VlmRequeteHttpListeContenuTAFsEtContenus.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpHttpListeContenuTAFsEtContenus, TRequeteHttpConsultation, nullptr)

namespace {

// One of the folders holding the element belongs to a progression of the
// teacher.
bool ElementDeProgressionDuProfesseur(TBaseXiVlm* ABase, uint32_t AElement, TypeGenreElementCDT AGenre,
                                      uint32_t AProfesseur) {
  TXiRelationDossierProgressionElement* elements = ABase->XiRelationDossierProgressionElement();
  for (const uint32_t relation : elements->NumerosRelationsDElement(AElement, AGenre)) {
    const TypeRelationDossierProgressionElement* lien = RecordSiExiste(*elements, relation);
    if (lien == nullptr) continue;
    const TypeDossierProgression* dossier = RecordSiExiste(*ABase->XiDossierProgression(), lien->NumeroDossierProgression);
    if (dossier != nullptr &&
        ABase->XiRelationProgressionProfesseur()->EstProgressionDeProfesseur(dossier->NumeroProgression, AProfesseur))
      return true;
  }
  return false;
}

}  // namespace

void TRequeteHttpHttpListeContenuTAFsEtContenus::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode travaux = produit.CreerNoeud(AParametres.Noeud, u"ListeTravauxAFaire", -1, u"");
  const IXMLNode contenus = produit.CreerNoeud(AParametres.Noeud, u"Contenus", -1, u"");
  TUtilitaireHttpCahierDeTextes* cahierDeTextes = FUtilitaires->UtilitaireCahierDeTextes();
  for (const IXMLNode& noeud : AParametres.NoeudParametres.Enfants()) {
    if (!noeud.EstElement() || noeud.NomNoeud() != u"ElementCDT") continue;
    uint32_t numero = 0;
    TypeHttpRessource genre = HttpRessource_Aucune;
    FXmlDonnee->GetNumeroEtGenre(numero, genre, noeud, u"");
    if (genre == HttpRessource_ContenuDeCours) {
      if (ElementDeProgressionDuProfesseur(FBaseXiVlm, numero, tGECDT_ContenuDeCours, AParametres.NumeroUtilisateur))
        cahierDeTextes->AjouterContenuDeCours(AParametres, contenus, numero);
    } else if (genre == HttpRessource_TravailAFaire) {
      if (ElementDeProgressionDuProfesseur(FBaseXiVlm, numero, tGECDT_TravailAFaire, AParametres.NumeroUtilisateur))
        cahierDeTextes->AjouterTravailAFaire(AParametres, travaux, false, false, numero);
    }
  }
}
