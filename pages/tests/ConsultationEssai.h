#pragma once
// What the tests of the page requests share: a current test base (today
// 15 October 2025 unless told otherwise; the school year from Monday
// 2025-09-01, week 1 starting that day), its XML context and builders, and
// the run of one page request through its frame, answered under a root "R".
#include <cstdint>
#include <string>

#include "domain/tests/DomaineEssai.h"
#include "foundation/Interface.h"
#include "pages/ListeUtilitaires.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/RequeteHttpConsultation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"

class TGestionnaireFichiersPubliesRurovEra;

class TConsultationEssai {
 public:
  explicit TConsultationEssai(TDateTime AAujourdhui = EncodeDate(2025, 10, 15),
                              TGestionnaireFichiersPubliesRurovEra* AFichiersPublies = nullptr)
      : Base(0, false, AAujourdhui), Donnee(Base.Base), Liste(Base.Base, &Donnee, AFichiersPublies) {}

  // The answer of the page request T for that user of that space, its
  // parameters the XML AParametres (whose root is the request's).
  template <class T>
  std::string Executer(TypeGenreEspace AEspace, uint32_t AUtilisateur, const std::string& AParametres,
                       const TCallBackChiffrementUrl& ACallBack = nullptr, uint32_t ASession = 0) {
    IPtr<IConteneurHttp> garde(new T(Base.Base, &Liste, &Donnee));
    IXMLDocument reponse = TDocumentXml::Creer();
    IXMLNode racine = reponse.CreerElement(u"R");
    reponse.SetElementDocument(racine);
    IXMLDocument requete = TDocumentXml::Creer();
    requete.ChargerXml(DepuisUtf8(AParametres));
    dynamic_cast<T&>(*garde).Executer(racine, requete.ElementDocument(), ACallBack, ASession, AUtilisateur, AEspace);
    return VersUtf8(racine.Xml());
  }

  // The shared ident of a row, as the answers write it.
  std::string Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  // A signature of the tab, naming the member row of the table when given.
  std::string Signature(TypeGenreOngletInternet AOnglet, TXiClientServeur_* ATable = nullptr,
                        uint32_t AMembre = 0) const {
    std::string signature = "<_Signature_><Onglet G=\"" + std::to_string(AOnglet) + "\"/>";
    if (ATable != nullptr) signature += "<Membre N=\"" + Ident(ATable, AMembre) + "\"/>";
    return signature + "</_Signature_>";
  }

  TBaseCouranteEssai Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
};

// The answer of the handler of request T called directly, past the frame's
// checks and signature, for that user (and member) of that space, its
// parameters the children AParametres of the request's root; the answer's
// root "R" belongs to ADocument.
template <class T>
IXMLNode TraiterConsultationEssai(TBaseXiVlm* ABase, TListeUtilitaires& AListe, TXmlDonnee& ADonnee,
                                  IXMLDocument& ADocument, TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                  const Chaine& AParametres, TypeGenreOngletInternet AOnglet = {}) {
  IPtr<IConteneurHttp> garde(new T(ABase, &AListe, &ADonnee));
  ADocument = TDocumentXml::Creer();
  IXMLNode reponse = ADocument.CreerElement(u"R");
  ADocument.SetElementDocument(reponse);
  IXMLDocument requete = TDocumentXml::Creer();
  requete.ChargerXml(u"<P>" + AParametres + u"</P>");
  TypeParametresHttpConsultation consultation;
  consultation.Noeud = reponse;
  consultation.NoeudParametres = requete.ElementDocument();
  consultation.GenreEspace = AEspace;
  consultation.Onglet = AOnglet;
  consultation.NumeroUtilisateur = AUtilisateur;
  consultation.NumeroMembre = AUtilisateur;
  dynamic_cast<T&>(*garde).Traiter(consultation);
  return reponse;
}
