/*
 * Declares one factory per supported bank, each returning an owned rules object whose code matches
 * the digits in its name; RegistraBancos calls each factory once and files the result under that
 * code. A new bank needs a declaration here, its own factory file and an entry in RegistraBancos'
 * list, or RegrasDoBanco will not find it.
 */
#pragma once
// The rules of each bank, one file per bank; listed in the order the library registers them.

#include "billing/slipengine/Regras.h"

#include <memory>

namespace talvo::slip {

// Each call builds a new object; only the registry keeps one per code.
std::unique_ptr<const TcbBancoRegras> TcbBanco707();
std::unique_ptr<const TcbBancoRegras> TcbBanco237();
std::unique_ptr<const TcbBancoRegras> TcbBanco001();
std::unique_ptr<const TcbBancoRegras> TcbBanco004();
std::unique_ptr<const TcbBancoRegras> TcbBanco275();
std::unique_ptr<const TcbBancoRegras> TcbBanco356();
std::unique_ptr<const TcbBancoRegras> TcbBanco033();
std::unique_ptr<const TcbBancoRegras> TcbBanco341();
std::unique_ptr<const TcbBancoRegras> TcbBanco453();
std::unique_ptr<const TcbBancoRegras> TcbBanco422();
std::unique_ptr<const TcbBancoRegras> TcbBanco399();
std::unique_ptr<const TcbBancoRegras> TcbBanco479();
std::unique_ptr<const TcbBancoRegras> TcbBanco409();
std::unique_ptr<const TcbBancoRegras> TcbBanco347();
std::unique_ptr<const TcbBancoRegras> TcbBanco653();
std::unique_ptr<const TcbBancoRegras> TcbBanco745();
std::unique_ptr<const TcbBancoRegras> TcbBanco748();
std::unique_ptr<const TcbBancoRegras> TcbBanco756();
std::unique_ptr<const TcbBancoRegras> TcbBanco104();
std::unique_ptr<const TcbBancoRegras> TcbBanco246();
std::unique_ptr<const TcbBancoRegras> TcbBanco212();
std::unique_ptr<const TcbBancoRegras> TcbBanco643();
std::unique_ptr<const TcbBancoRegras> TcbBanco224();
std::unique_ptr<const TcbBancoRegras> TcbBanco021();
std::unique_ptr<const TcbBancoRegras> TcbBanco604();
std::unique_ptr<const TcbBancoRegras> TcbBanco329();
std::unique_ptr<const TcbBancoRegras> TcbBanco457();

}  // namespace talvo::slip
