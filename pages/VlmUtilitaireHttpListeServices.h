#pragma once
// TUtilitaireHttpListeServices: the teaching services a page offers for a
// class or a group: flat for the competence and evaluation tabs, as a tree
// for the mark and report-card tabs (a sub-subject service inside its
// parent's node, a service attached to another inside that one's node). The
// report-card lines place their services in the same tree with their own
// node writer. Also the reading of the tab parameter "Onglet".
// Created once per published base by the builder list; keeps no state
// between calls and moves no table cursor. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/DocumentXml.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
class TXmlUtilitaire;
struct TypeParametresHttpConsultation;
enum TypeGenreOngletInternet : uint8_t;
enum class TypeGenreNotation : uint8_t;

namespace VlmUtilitaireHttpListeServices {

// ATab := the G of the child ANom read as a tab; false (tab 0) when the child
// or its G is missing or the number lies outside the tabs.
bool GetGenreOnglet(const TXmlUtilitaire& AUtilitaire, TypeGenreOngletInternet& AOnglet, const IXMLNode& ANoeud,
                    ChaineVue ANom);

}  // namespace VlmUtilitaireHttpListeServices

class TUtilitaireHttpListeServices : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpListeServices);

 public:
  // Writes the node of service AService under APere and answers it (nil when
  // nothing was written). The writer carries whatever context it needs.
  using TypeEcrivainService = std::function<IXMLNode(const IXMLNode& APere, uint32_t AService)>;

  // References only: the builder list owns the other builder.
  TUtilitaireHttpListeServices(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireDivers* AUtilitaireDivers);

  // The answer of the service-list request: "Liste" under the answer node,
  // filled for the request's user, "Ressource" (class or group), "Periode"
  // and "Onglet".
  void AjouterListeServices(const TypeParametresHttpConsultation& AConsultation) const;
  // "Service" with its subject (or sub-subject), class, group and teachers;
  // nil when the service does not read.
  IXMLNode AjouterService(const IXMLNode& APere, uint32_t AService) const;
  // Places the service in the tree under APere when it is graded on the
  // period: APeriode with AGenrePeriode 2 (or any kind above 1), every
  // period of the marking kind AGenreNotation with kind 1, always with kind
  // 0. AEcrivain writes the nodes that must be created.
  void AjouterServiceHierarchise(const IXMLNode& APere, uint32_t AService, const TypeEcrivainService& AEcrivain,
                                 uint32_t APeriode, uint8_t AGenrePeriode, TypeGenreNotation AGenreNotation) const;
  // The child "Service" of APere for that service, or the node AEcrivain
  // creates when there is none.
  IXMLNode NoeudDeService(const IXMLNode& APere, uint32_t AService, const TypeEcrivainService& AEcrivain) const;
  // The teacher is a principal teacher of the class of one of the service's
  // child services.
  bool EstProfesseurPrincipalDUnFils(uint32_t AService, uint32_t AProfesseur) const;

 private:
  // The service is graded on the period as AjouterServiceHierarchise says.
  bool EstServiceRetenu(uint32_t AService, uint32_t APeriode, uint8_t AGenrePeriode,
                        TypeGenreNotation AGenreNotation) const;
  // The service that holds AService's node in the tree: its parent (its
  // owner for a class part), moved on to the service that one is attached
  // to; 0 when it cannot be found.
  uint32_t ServiceConteneur(uint32_t AService) const;

  TUtilitaireDivers* FUtilitaireDivers;
};
