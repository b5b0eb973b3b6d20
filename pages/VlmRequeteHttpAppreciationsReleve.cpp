#include "pages/VlmRequeteHttpAppreciationsReleve.h"

#include "base/BaseXiVlm.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpAppreciationsReleve, TRequeteHttpAppreciationsBulletin, nullptr)

namespace {

constexpr char16_t cIntituleAppreciationReleve[] = u"Appréciation du relevé de notes";

}  // namespace

void TRequeteHttpAppreciationsReleve::AjouterLigne(const IXMLNode& APere, uint32_t AEleve, uint32_t AService) const {
  const IXMLNode ligne = AjouterEnteteLigne(APere, AEleve, AService, true);
  if (!ligne) return;
  TUtilitaireHttpBulletinEtReleve& bulletin = Bulletin();
  TypeService service;
  FBaseXiVlm->XiService()->TryLireArticle(AService, service);
  const uint32_t classe = service.NumeroClasse;
  TypeClasse fiche;
  const uint32_t numeroMaquette =
      classe != 0 && FBaseXiVlm->XiClasse()->TryLireArticle(classe, fiche) ? fiche.NumeroMaquetteReleve : 0;
  TypeMaquetteReleve maquette;
  const bool parSousService = numeroMaquette != 0 &&
                              FBaseXiVlm->XiMaquetteReleve()->TryLireArticle(numeroMaquette, maquette) &&
                              maquette.AfficherAppreciationParSousService;
  bulletin.AjouterNombreDevoirs(ligne, AService, false, classe, AEleve);
  bulletin.AjouterMoyenneEleve(ligne, bulletin.CalculerMoyenneEleve(AService, AEleve, false, classe), false);
  bulletin.AjouterAppreciationsReleve(ligne, AService, 0, 0, numeroMaquette, classe, AEleve);
  const bool matiere = TableTrv_Service::EstServiceMatiere(service);
  const TypeListeCardinal sousServices = matiere ? SousServicesActifs(AService) : TypeListeCardinal();
  // With appreciations per sub-service, they are typed on the sub-services'
  // lines, not on their subject's.
  const bool editable = matiere ? !(sousServices.Count() > 0 && parSousService) : parSousService;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerBoolean(ligne, u"Editable", editable);
  produit.CreerBoolean(ligne, u"Cloture", AppreciationsCloturees(AService));
  if (matiere && parSousService)
    for (int32_t i = 0; i < sousServices.Count(); ++i) AjouterLigne(ligne, AEleve, sousServices.Element(i));
}

void TRequeteHttpAppreciationsReleve::AjouterFin(const IXMLNode& ARacine, const TypeContexte&, uint32_t) const {
  XmlLecture::Lecteur().CreerNoeud(ARacine, u"IntituleAppreciation", -1, cIntituleAppreciationReleve);
}
