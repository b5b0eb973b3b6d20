#pragma once
// TypeParamAuthCas: every setting of the sign-on through a CAS server, as a
// value record (whether it is on, where the CAS server is, where the
// callback listener listens and how browsers reach it, how a CAS identity is
// recognised, the attribute names and category values of the CAS server),
// and Type_ParamAuthCas, the routines over it: completing and normalising
// it, its XML form in the ENT settings group, and the URLs of the sign-on
// flow derived from it. Pure functions of the record, except the default
// public address, which reads the machine's network names.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Classe.h"
#include "platform/DocumentXml.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"

// The CAS attributes the program reads, in this order.
enum TypeAttributUtilisateurCas : uint8_t {
  aucLogin,
  aucCategories,
  aucNom,
  aucPrenom,
  aucDateNaissance,
  aucCodePostal,
  aucIdProduit,
};
inline constexpr int cNombreAttributsCas = aucIdProduit + 1;

// The user profiles a category value stands for, in this order.
enum TypeProfilUtilisateurCas : uint8_t {
  pucProfesseurs,
  pucEleves,
  pucParents,
  pucMaitresDeStage,
  pucInspecteurs,
  pucPersonnels,
};
inline constexpr int cNombreProfilsCas = pucPersonnels + 1;
using TypeProfilsUtilisateurCas = TEnsemble<TypeProfilUtilisateurCas, 0, 5>;

// What to do with a CAS identity the base does not know yet.
enum TypeModePremiereConnexionCas : uint8_t {
  mpcChercherParIdentite,
  mpcChercherParIdProduit,
  mpcDoubleAuth,
  mpcRefuserAcces,
};

struct TypeParamAuthCas {
  // False until the record has been filled with its defaults once.
  bool ParamRenseignes = false;
  bool ActiverAuth = false;
  // A space URL whose "login" parameter is "true" bypasses CAS.
  bool LoginDirect = false;
  // Base URL of the CAS server, without a final "/".
  Chaine UrlServeurCas;
  // The callback listener serves HTTPS.
  bool Https = false;
  uint16_t PortIp = 0;
  // Path prefix of the callback listener.
  Chaine ParamUrlBase;
  // Base URL of the spaces as browsers see them, without a final "/".
  Chaine UrlPublique;
  // Base URL of the callback as the CAS server and browsers see it.
  Chaine UrlClientCas;
  // UrlClientCas was entered by hand; otherwise each completion recomputes
  // it from the other fields.
  bool UrlClientCasExplicite = false;
  TypeModePremiereConnexionCas ModePremiereConnexion = mpcChercherParIdentite;
  // The identity is the login attribute rather than the SAML subject.
  bool UtiliserAttributLogin = false;
  std::array<Chaine, cNombreAttributsCas> NomsAttributs;
  // Per profile, the category values standing for it: no empty value, no
  // duplicate, in ascending order of character codes.
  std::array<std::vector<Chaine>, cNombreProfilsCas> FiltresCategories;
};

class Type_ParamAuthCas : public TObject {
  MK_CLASSE(Type_ParamAuthCas);

 public:
  // Fills a record never filled (ParamRenseignes false) with the defaults,
  // ParamUrlBase = ABaseUrl; otherwise normalises it: a final "/" dropped
  // from UrlServeurCas and UrlPublique (not counted as a change), an empty
  // UrlPublique given its default, its host name lower-cased, ParamUrlBase
  // made ABaseUrl, UrlClientCas recomputed unless explicit, empty attribute
  // names given their defaults. True when anything but the "/" changed.
  // Raises "Impossible d'accéder aux paramètres réseau (0x%.8x) : %s" when
  // the default public address is needed and the machine's names cannot be
  // read.
  static bool CompleterParametres(TypeParamAuthCas& AParametres, const Chaine& ABaseUrl);

  // The record as children of ANoeud (the ENT group's "AVECCAS" element),
  // and read back from them.
  static void EcrireXml(const TypeParamAuthCas& AParametres, const IDOMNode& ANoeud);
  static void LireXml(TypeParamAuthCas& AParametres, const IDOMNode& ANoeud);

  // UrlServeurCas + "/login?service=" + the encoded UrlClientCas + APath;
  // empty without a CAS server.
  static Chaine URLAuthentificationCAS(const TypeParamAuthCas& AParametres, const Chaine& AChemin);
  // UrlServeurCas + "/samlValidate?TARGET=" + the encoded UrlClientCas +
  // APath; empty without a CAS server.
  static Chaine URLValidationCAS(const TypeParamAuthCas& AParametres, const Chaine& AChemin);
  // The service pattern to declare on the CAS server: UrlClientCas + "/**";
  // empty without UrlClientCas.
  static Chaine URLClientCAS(const TypeParamAuthCas& AParametres);
  // UrlPublique + "/?login=true".
  static Chaine URLAccesDirect(const TypeParamAuthCas& AParametres);
  // UrlServeurCas + "/logout".
  static Chaine URLDeconnexionCAS(const TypeParamAuthCas& AParametres);
  // The URL prefix of the callback listener: "https://+:<port><base>/" or
  // "http://+:<port><base>/".
  static Chaine PrefixeReservation(const TypeParamAuthCas& AParametres);

  // The values joined with ";".
  static Chaine FiltreEnTexte(const std::vector<Chaine>& AFiltre);
  // Split at ";", each part trimmed of blanks and control characters, empty
  // parts and duplicates dropped, in ascending order of character codes.
  static std::vector<Chaine> TexteEnFiltre(const Chaine& ATexte);

  static Chaine LibelleProfil(TypeProfilUtilisateurCas AProfil);
  // The labels of the profiles present, in their order, joined with
  // ASeparateur.
  static Chaine LibellesProfils(const TypeProfilsUtilisateurCas& AProfils, const Chaine& ASeparateur);

  // The default public address: "http://" + the host name, + "." + the
  // domain when there is one, lower-cased.
  static Chaine UrlPubliqueParDefaut();
  // UrlPublique + ParamUrlBase with the scheme of Https and the port PortIp;
  // empty when that is no URL.
  static Chaine CalculerUrlClientCas(const TypeParamAuthCas& AParametres);
};
