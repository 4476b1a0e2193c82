-- Demo data: the online accounting refuses order 3005 (São Jorge Carnes) a new billing type, and the two
-- inconsistencies it found wait to be recorded: changing that order's billing type in the maintenance form
-- shows the list of accounting inconsistencies. Once shown the list is emptied, as after a real refusal. The
-- refusal itself is a trigger in the engine's own language (90_accounting.sqlite).
INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE
    (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES
    (1, TO_DATE('2026-03-13', 'YYYY-MM-DD'), 3005, 'PEDIDO', '45005', 'Conta contábil 1.1.03.001 (Clientes) sem contrapartida para a espécie de cobrança nova'),
    (1, TO_DATE('2026-03-13', 'YYYY-MM-DD'), 1005, 'NF', '1005', 'Centro de custo do faturamento não cadastrado para a empresa 1');
