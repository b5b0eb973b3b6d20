#include "datacore/OrdreReseau.h"

#include "datacore/ComportementCS.h"
#include "datacore/FormesCommandeModification.h"
#include "datacore/InterlocuteurOrdres.h"
#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "platform/ErreursClasses.h"
#include "platform/Flux.h"

MK_DEFINIR_SERIALIZABLE(TOrdreReseau, TSerializable,
                        TInfoProprietePubliee{u"ResultatTraiter", &TypeInfo_IResultat, 0})
MK_DEFINIR_SERIALIZABLE(TCommandeReseau, TOrdreReseau)
MK_DEFINIR_SERIALIZABLE(TRequeteReseau, TOrdreReseau)

using FormesCommandeModification::VerifierEcriture;

namespace FormesOrdre {

IPtr<IContexteSerialisation> Contexte(IInterlocuteur* AInterlocuteur) {
  if (AInterlocuteur == nullptr) return nullptr;
  IPtr<IInterface> contexte;
  AInterlocuteur->GetContexteSerialisation(contexte);
  return Supports<IContexteSerialisation>(contexte);
}

std::vector<uint8_t> Ecrire(TOrdreReseau* AOrdre, TypeClasseFormatSerialisation AFormat) {
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.SetContexte(Contexte(AOrdre->GetInterlocuteur().get()).get());
    formatter.WriteObject(static_cast<TObject*>(AOrdre), AFormat);
  }
  return flux.Octets();
}

void Lire(const uint8_t* ADonnees, uint32_t ATaille, TypeClasseFormatSerialisation AFormat,
          IInterlocuteur* AInterlocuteur, IPtr<IInterface>& AObjet) {
  TBytesStream flux(std::vector<uint8_t>(ADonnees, ADonnees + ATaille));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(Contexte(AInterlocuteur).get());
  LireObjet(&formatter, AFormat, AObjet);
}

}  // namespace FormesOrdre

// ------------------------------------------------------------ TOrdreReseau

TOrdreReseau::TOrdreReseau(bool ALiberationAuto) : TSerializable(ALiberationAuto) {}

TOrdreReseau::TOrdreReseau(IInterlocuteur* AInterlocuteur) : TSerializable(false), FInterlocuteur(AInterlocuteur) {}

bool TOrdreReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TOrdreReseau, IComportementLocal, IFSModeRequete, IFSModeReponse>(this, AIID, AObj) ||
         TSerializable::ChercherInterface(AIID, AObj);
}

void TOrdreReseau::SetInterlocuteur(IInterlocuteur* AInterlocuteur) { FInterlocuteur = IPtr<IInterlocuteur>(AInterlocuteur); }

IPtr<IResultat> TOrdreReseau::GetResultatTraiter() { return Supports<IResultat>(GetParametreInterface(0)); }

void TOrdreReseau::SetResultatTraiter(const IPtr<IResultat>& AResultat) {
  SetParametreInterface(0, Supports<IInterface>(AResultat.get()));
}

void TOrdreReseau::Traiter(IPtr<IResultat>&) { LeverErreurAbstraite(); }

bool TOrdreReseau::EstParametreRequete(int32_t APosition, TypeClasseFormatSerialisation&) { return APosition != 0; }

bool TOrdreReseau::EstParametreReponse(int32_t APosition, TypeClasseFormatSerialisation&) { return APosition == 0; }

void TOrdreReseau::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  VerifierEcriture(AFormatter->WriteByte(FReponseAttendue ? 1 : 0));
  const TTableauParametres& parametres = Parametres();
  for (int32_t i = 0; i < parametres.Length(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreRequete(i, format)) format->Serialiser(static_cast<IInterface*>(parametres[i].get()), AFormatter);
  }
}

void TOrdreReseau::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  uint8_t attendue = 0;
  ExigerLecture(AFormatter->ReadByte(attendue));
  FReponseAttendue = attendue != 0;
  const TTableauParametres& parametres = Parametres();
  for (int32_t i = 0; i < parametres.Length(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreRequete(i, format))
      format->Deserialiser(static_cast<IInterface*>(parametres[i].get()), AFormatter);
  }
}

void TOrdreReseau::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const TTableauParametres& parametres = Parametres();
  for (int32_t i = 0; i < parametres.Length(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreReponse(i, format)) format->Serialiser(static_cast<IInterface*>(parametres[i].get()), AFormatter);
  }
}

void TOrdreReseau::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const TTableauParametres& parametres = Parametres();
  for (int32_t i = 0; i < parametres.Length(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreReponse(i, format))
      format->Deserialiser(static_cast<IInterface*>(parametres[i].get()), AFormatter);
  }
}

void TOrdreReseau::Serialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) { EcrireRequete(AFormatter, AFormat); }

void TOrdreReseau::Deserialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) { LireRequete(AFormatter, AFormat); }

void TOrdreReseau::Serialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) { EcrireReponse(AFormatter, AFormat); }

void TOrdreReseau::Deserialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) { LireReponse(AFormatter, AFormat); }

void TOrdreReseau::AvantTraitement() {}

void TOrdreReseau::ApresTraitement() {}

void TOrdreReseau::TraiterLocalement(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  AvantTraitement();
  IPtr<IResultat> resultat;
  Traiter(resultat);
  SetResultatTraiter(resultat);
  ApresTraitement();
  AResultat = resultat;
}

void TOrdreReseau::TraiterReponse(IPtr<IResultat>& AResultat) { AResultat.reset(); }

void TOrdreReseau::Envoyer(TypeClasseComportement AComportement, int32_t AAutorisationsSpeciales,
                           IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TypeClasseComportement comportement = AComportement;
  if (comportement == nullptr)
    if (const IPtr<IInterlocuteurOrdres> interlocuteur = Supports<IInterlocuteurOrdres>(FInterlocuteur))
      comportement = interlocuteur->ComportementParDefaut();
  if (comportement == nullptr) return;
  // The flag says to the receiver whether to reply; it is this sending's,
  // not the order's.
  struct TRestaurerReponseAttendue {
    bool& Valeur;
    bool Ancienne;
    ~TRestaurerReponseAttendue() { Valeur = Ancienne; }
  } restaurer{FReponseAttendue, FReponseAttendue};
  FReponseAttendue = FAvecReponse || comportement == TComportementSynchrone::Classe();
  if (comportement == TComportementLocal::Classe()) {
    TraiterLocalement(AResultat);
    return;
  }
  comportement->Envoyer(this, FInterlocuteur.get(), AAutorisationsSpeciales, AResultat);
}

// ------------------------------------------------------------ TCommandeReseau

TCommandeReseau::TCommandeReseau(bool ALiberationAuto) : TOrdreReseau(ALiberationAuto) { FAvecReponse = false; }

TCommandeReseau::TCommandeReseau(IInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
  FAvecReponse = false;
}

// ------------------------------------------------------------ TRequeteReseau

void TRequeteReseau::BaseDeDonnees(IPtr<IBaseDeDonnees>& ABase) { ABase.reset(); }

void TRequeteReseau::Envoyer(TypeClasseComportement AComportement, int32_t AAutorisationsSpeciales,
                             IPtr<IResultat>& AResultat) {
  TypeClasseComportement comportement = AComportement;
  if (comportement == nullptr) {
    IPtr<IBaseDeDonnees> base;
    BaseDeDonnees(base);
    if (base && base->ExecutionLocale()) comportement = TComportementLocal::Classe();
  }
  TOrdreReseau::Envoyer(comportement, AAutorisationsSpeciales, AResultat);
}
