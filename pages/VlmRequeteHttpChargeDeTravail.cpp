#include "pages/VlmRequeteHttpChargeDeTravail.h"

#include <vector>

#include "pages/ChargeTAF.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpChargeDeTravail, TRequeteHttpConsultation, nullptr)

void TRequeteHttpChargeDeTravail::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const uint32_t cours = XmlLecture::Article(*FXmlDonnee->FCours, AParametres.NoeudParametres, u"Cours").value_or(0);
  const TDateTime date = XmlLecture::DateTime(AParametres.NoeudParametres, u"Date", false).value_or(0);
  std::vector<TypeResultChargeTravail> charges;
  TObjChargeTAF charge(FBaseXiVlm);
  charge.ChargeTAFPourLaDate(cours, false, charges, AParametres.CallBackChiffrementUrl, AParametres.NumeroSession,
                             date);
  const IXMLNode classes = produit.CreerNoeud(AParametres.Noeud, u"ListeClasses", -1, u"");
  for (const TypeResultChargeTravail& resultat : charges) {
    const IXMLNode classe = FXmlDonnee->FClasse->CreerNoeud(classes, u"Classe", resultat.NumeroClasse, -1, u"",
                                                            false, true);
    produit.CreerString(classe, u"ChargeTAF", resultat.StrChargeTravail);
  }
}
