#pragma once
// The publisher of the data model: the standard topic vocabulary (roots and
// operation names), the builders of "API" and "HEBDO" topics, the decoders
// that turn a received topic suffix back into an operation, an article number
// or a parameter name, and the counters that silence the "API" topics.
// Descendants answer the suspension test (a base in simulation, say).
// Main thread only, as TPublisher.
#include <cstdint>

#include "foundation/Publisher.h"

// Topic roots.
inline constexpr const char16_t* cRacineApplication = u"APPLICATION";
inline constexpr const char16_t* cRacineBase = u"BASE";
inline constexpr const char16_t* cRacineXics = u"XICS";
inline constexpr const char16_t* cRacineParamBase = u"PARAMBASE";
inline constexpr const char16_t* cRacineApi = u"API";
inline constexpr const char16_t* cRacineHebdo = u"HEBDO";
inline constexpr const char16_t* cRacineRessource = u"RESSOURCE";

// The notification kinds are numbered 0 to 14 across the three enumerations.
enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression,
};
enum TypeOperationOuverture : uint8_t {
  cNotifAvantOuverture = 7,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture,
};
enum TypeOperationAPIHebdo : uint8_t {
  cNotifAnnulationCours = 11,
  cNotifApresModifSubstitut,
  cNotifAvantSupprSubstitut,
  cNotifApresSupprSubstitut,
};

// The topic element of each kind, indexed by its number.
extern const char16_t* const cNomsOperations[15];

class TPublisherStd : public TPublisher {
  MK_CLASSE(TPublisherStd);

 public:
  // The topic of an object's operation: "API", AObjetRef, then the operation
  // when it is not cNotifGenerique or the article is not 0, then the article
  // in decimal when it is not 0.
  static TDynArray<Chaine> EvenementApi(const Chaine& AObjetRef, TypeOperation AOperation, int32_t AArticle);
  // "API" followed by AElements.
  static TDynArray<Chaine> EvenementApi(TOpenArray<Chaine> AElements);
  // "HEBDO", the operation, then ANumero when it is not 0.
  static TDynArray<Chaine> EvenementApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero);
  // "HEBDO", the operation, ANumero and ANumero2, always.
  static TDynArray<Chaine> EvenementApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero,
                                             int32_t ANumero2);

  // Notify those topics unless the suspension test is true. The API blocking
  // counter does not stop them: callers read it with GetBlocageApi.
  void NotifierApi(const Chaine& AObjetRef, TypeOperation AOperation, void* AData, int32_t AArticle = 0);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero, void* AData);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero, int32_t ANumero2, void* AData);

  // The TypeOperation named exactly AMorceauEvt; cNotifGenerique when none is.
  static TypeOperation QuelleOperation(ChaineVue AMorceauEvt);
  // AMorceauEvt as an integer; 0 when it is not one.
  static int32_t QuelArticle(ChaineVue AMorceauEvt);

  // Decoders of a received suffix; missing elements give 0 or an empty text.
  // Article: the article from element 0.
  static int32_t Article(TOpenArray<Chaine> ASuffixe);
  // The operation from element 0, the article from element 1.
  static TypeOperation OpEtArticle(TOpenArray<Chaine> ASuffixe, int32_t& AArticle);
  // The name from element 0, the operation from element 1, the article from element 2.
  static TypeOperation NetXiOpEtArticle(TOpenArray<Chaine> ASuffixe, int32_t& AArticle, Chaine& ANomNetXi);
  // The operation from element 0, the parameter's name from element 1.
  static TypeOperation OpEtParametre(TOpenArray<Chaine> ASuffixe, Chaine& AParametre);

  // Nesting calls that disable the "API" topic (first call) and enable it
  // again (last matching call).
  void InhiberAffichage();
  void DesinhiberAffichage();

  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

 protected:
  // True while the publisher must send no "API" or "HEBDO" notification.
  virtual bool NotificationsSuspendues() const = 0;

 private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};
