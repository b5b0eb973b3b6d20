#pragma once
// The console's ENT publication port: reads and changes the settings of the
// ENT's web service (the ENT settings without CAS, registered under
// IGestionParametresENT), each change saved at once, changed or not. The
// web service's password is written, never read back: the console only
// learns whether one is set. Nothing happens, and the settings read empty,
// when no ENT settings are registered. One instance per SOAP call; main
// thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Soap.h"
#include "web/TypesAdminServeurHttp.h"

// The resource kinds of the ENT settings: 0 teachers, 1 parents, 2 pupils.
enum TypeGenreRessourceENTSvcW : uint8_t { GRE_Professeur, GRE_Parent, GRE_Eleve };
MK_TYPEINFO_ENUMERATION(TypeGenreRessourceENTSvcW, u"GRE_Professeur", u"GRE_Parent", u"GRE_Eleve");

struct TInfosRessourceENTSvcW {
  TypeGenreRessourceENTSvcW Genre = GRE_Professeur;
  Boolean Publie;
  // 0: the national identifiers, 1: the ENT's login.
  uint32_t TypeIdentifiant = 0;
};
MK_TYPEINFO_RECORD(TInfosRessourceENTSvcW,
                   MK_CHAMP(TInfosRessourceENTSvcW, Genre, &TypeInfo_TypeGenreRessourceENTSvcW),
                   MK_CHAMP(TInfosRessourceENTSvcW, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosRessourceENTSvcW, TypeIdentifiant, &TypeInfo_Cardinal));

using TArrayOfInfosRessourcesENT = std::vector<TInfosRessourceENTSvcW>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfInfosRessourcesENT, &TypeInfo_TInfosRessourceENTSvcW);

struct TInfosPublicationENT {
  Boolean Publication;
  Chaine Port;
  Chaine AdressePubliqueWSENT;
  Chaine PortPublicWSENT;
  Chaine IPPublique;
  Chaine PortIPPublique;
  Chaine IPEntranteENT;
  Boolean LogTotalENT;
  Chaine NomIdentifiantENT;
  Boolean MotDePasseIdentifiantENTVide;
  TArrayOfInfosRessourcesENT InfosRessourcesENT;
};
MK_TYPEINFO_RECORD(TInfosPublicationENT, MK_CHAMP(TInfosPublicationENT, Publication, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationENT, Port, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, AdressePubliqueWSENT, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, PortPublicWSENT, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, IPPublique, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, PortIPPublique, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, IPEntranteENT, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, LogTotalENT, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationENT, NomIdentifiantENT, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationENT, MotDePasseIdentifiantENTVide, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationENT, InfosRessourcesENT, &TypeInfo_TArrayOfInfosRessourcesENT));

class IJvAdminServeurHttpPublicationENT {
 public:
  static constexpr TGUID IID = "{520B1B53-79E1-46D5-AC3E-CCB43667558A}"_guid;
  static constexpr const char16_t* cNomPort = u"urn:JvSvcAdminServeurHttp-PortPublicationENT";
  static const TInterfaceSoap& Description();

  virtual ~IJvAdminServeurHttpPublicationENT() = default;
  virtual TInfosPublicationENT GetInfosENT() = 0;
  virtual void SetPublication(bool APublication) = 0;
  // Ports keep their digits, which must make 1 to 65535 (else refused).
  virtual void SetPortPriveWSENT(const Chaine& APort) = 0;
  // A kind outside the three stands for the teachers.
  virtual void SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool APublie) = 0;
  virtual void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre, uint32_t ATypeIdentifiant) = 0;
  // Addresses keep letters, digits, "_", ";", "-" and ".".
  virtual void SetAdressePubliqueEspaces(const Chaine& AAdresse) = 0;
  virtual void SetAdressePubliqueWSENT(const Chaine& AAdresse) = 0;
  virtual void SetIPEntranteENT(const Chaine& AIPs) = 0;
  virtual void SetLogTotalENT(bool ALogTotal) = 0;
  virtual void SetPortPublicEspaces(const Chaine& APort) = 0;
  virtual void SetPortPublicWSENT(const Chaine& APort) = 0;
  virtual void SetNomIdentifiantENT(const Chaine& ANom) = 0;
  // Scrambled as received, case kept; longer than the field holds: refused.
  virtual void SetMotDePasseIdentifiantENT(const Chaine& AMotDePasse) = 0;
};

class TJvAdminServeurHttpPublicationENT : public TInvocableSoap, public IJvAdminServeurHttpPublicationENT {
 public:
  static std::unique_ptr<TInvocableSoap> Creer();
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;

  TInfosPublicationENT GetInfosENT() override;
  void SetPublication(bool APublication) override;
  void SetPortPriveWSENT(const Chaine& APort) override;
  void SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool APublie) override;
  void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre, uint32_t ATypeIdentifiant) override;
  void SetAdressePubliqueEspaces(const Chaine& AAdresse) override;
  void SetAdressePubliqueWSENT(const Chaine& AAdresse) override;
  void SetIPEntranteENT(const Chaine& AIPs) override;
  void SetLogTotalENT(bool ALogTotal) override;
  void SetPortPublicEspaces(const Chaine& APort) override;
  void SetPortPublicWSENT(const Chaine& APort) override;
  void SetNomIdentifiantENT(const Chaine& ANom) override;
  void SetMotDePasseIdentifiantENT(const Chaine& AMotDePasse) override;
};

// The interface under its port name with AOptions, its implementing class,
// and its types (TypeGenreRessourceENTSvcW, TInfosRessourceENTSvcW,
// TArrayOfInfosRessourcesENT, TInfosPublicationENT) in the console's
// namespace.
void EnregistrerPortPublicationENT(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
