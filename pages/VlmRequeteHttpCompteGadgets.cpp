#include "pages/VlmRequeteHttpCompteGadgets.h"

#include "base/BaseXiVlm.h"
#include "pages/RessourcesComptesEtActualites.h"
#include "queries/RequetesVisu_Eleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/JetonGadget.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpCompteGadgets, TRequeteHttpConsultation, nullptr)

void TRequeteHttpCompteGadgets::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const uint32_t eleve = AParametres.NumeroUtilisateur;
  produit.CreerString(AParametres.Noeud, u"TexteIntroductif", LoadResString(VlmHttpGadgetTexteIntroductif));
  produit.CreerString(AParametres.Noeud, u"TexteDetail", LoadResString(VlmHttpGadgetTexteDetail));
  produit.CreerString(AParametres.Noeud, u"RessourcePourUrl",
                      JetonGadget::ChiffrerIdentPourUrl(FBaseXiVlm->XiEleve()->GetIdentDeNumero(eleve)));
  const IXMLNode gadget =
      produit.CreerNoeud(AParametres.Noeud, u"Gadget", -1,
                         u"CahierDeTexte_" + FBaseXiVlm->RequetesVisuEleve()->PrenomPourFichier(eleve) + u".gadget");
  produit.CreerString(gadget, u"LibelleLien", LoadResString(VlmHttpGadgetLibelleLien));
}
